fn main() {
    println!;
}
