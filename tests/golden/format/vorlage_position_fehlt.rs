fn main() {
    println!("{0} {2}", 1, 2);
}
