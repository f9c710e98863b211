fn main() {
    println!("hallo);
}
