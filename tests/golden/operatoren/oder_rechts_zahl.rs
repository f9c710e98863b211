fn main() {
    println!("start");
    let x = false || 2;
}
