fn main() {
    println!("start");
    let x = String::from("a") < String::from("b");
}
