fn main() {
    let s = "abc";
    println!("{}", s.contains(5));
}
