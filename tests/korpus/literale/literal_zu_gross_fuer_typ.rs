fn main() {
    let helligkeit: u8 = 256;
    println!("{}", helligkeit);
}
