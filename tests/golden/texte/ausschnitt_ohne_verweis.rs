fn main() {
    let s = String::from("abc");
    let t = s[1..];
    println!("{}", t);
}
