fn main() {
    println!("start");
    let x = true + true;
}
