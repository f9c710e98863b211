fn main() {
    let a: u8 = 200;
    let b = a * 2;
    println!("{}", b);
}
