use std::fmt::Write;
fn main() {
    let mut s = String::new();
    let r = &s;
    write!(s, "{}", 1).unwrap();
    println!("{} {}", s, r);
}
