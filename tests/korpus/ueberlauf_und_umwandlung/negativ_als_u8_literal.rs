fn main() {
    let a: u8 = -1;
    println!("{}", a);
}
