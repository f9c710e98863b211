fn main() {
    println!("start");
    let x = -String::new();
}
