fn main() {
    println!("start");
    let x = true as i64;
}
