fn main() {
    println!("start");
    let x = i64::MAX;
}
