fn main() {
    let mut s = String::from("hallo welt");
    let wort = &s[..5];
    s.push_str("!");
    println!("{}", wort);
}
