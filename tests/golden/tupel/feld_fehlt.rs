fn main() {
    let t = (10, 20);
    println!("{}", t.2);
}
