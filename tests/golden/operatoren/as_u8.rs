fn main() {
    println!("start");
    let x = 300 as u8;
}
