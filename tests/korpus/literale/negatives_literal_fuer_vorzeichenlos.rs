fn main() {
    let kelvin: u32 = -5;
    println!("{}", kelvin);
}
