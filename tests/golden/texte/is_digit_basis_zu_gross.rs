fn main() {
    let r: u32 = 37;
    println!("{}", 'a'.is_digit(r));
}
