fn main() {
    println!("x", 1);
}
