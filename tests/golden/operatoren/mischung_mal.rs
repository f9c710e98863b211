fn main() {
    println!("start");
    let x = 2.0 * 3;
}
