fn main() {
    let mut s = String::from("Hallo");
    let r = &s;
    s.push_str("x");
    println!("{}", r);
}
