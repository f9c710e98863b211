fn main() {
    let x = 3;
    println!("Wert: {x", x = x);
}
