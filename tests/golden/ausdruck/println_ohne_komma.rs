fn main() {
    println!("{}" x);
}
