fn main() {
    let x = 0x;
    println!("{}", x);
}
