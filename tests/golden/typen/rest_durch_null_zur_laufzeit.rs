// rustc: panik in Zeile 3 (attempt to calculate the remainder with a divisor of zero)
fn rest(a: u8, b: u8) -> u8 {
    a % b
}

fn main() {
    println!("{}", rest(7, 3));
    println!("{}", rest(7, 0));
}
