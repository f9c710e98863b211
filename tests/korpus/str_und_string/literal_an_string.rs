fn main() {
    let s: String = "Hallo";
    println!("{}", s);
}
