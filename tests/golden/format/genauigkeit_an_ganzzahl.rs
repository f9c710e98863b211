fn main() {
    println!("{:.2}", 3);
}
