const GROSS: u8 = 200 + 100;

fn main() {
    println!("{}", GROSS);
}
