fn main() {
    let a = 300 as u8;
    println!("{}", a);
}
