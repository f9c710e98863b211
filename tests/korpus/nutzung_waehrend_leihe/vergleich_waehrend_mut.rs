fn main() {
    let mut s = String::from("a");
    let r = &mut s;
    if s == String::from("a") {
        r.push_str("b");
    }
}
