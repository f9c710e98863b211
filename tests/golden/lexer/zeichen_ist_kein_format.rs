fn main() {
    println!('x');
}
