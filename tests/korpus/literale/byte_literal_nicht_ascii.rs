fn main() {
    let b = b'ä';
    println!("{}", b);
}
