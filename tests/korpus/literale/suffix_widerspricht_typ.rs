fn main() {
    let x: i32 = 5u8;
    println!("{}", x);
}
