fn main() {
    let s = String::from("äb");
    println!("{}", &s[..2]);
    println!("{}", &s[1..]);
}
