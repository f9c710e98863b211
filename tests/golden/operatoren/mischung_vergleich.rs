fn main() {
    println!("start");
    let x = 1 < 2.5;
}
