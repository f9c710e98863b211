fn main() {
    println!("start");
    let x = 7 / 0;
}
