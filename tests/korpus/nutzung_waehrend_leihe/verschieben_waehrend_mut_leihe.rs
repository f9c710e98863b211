fn main() {
    let mut text = String::from("abc");
    let m = &mut text;
    let t = text;
    m.push_str("d");
    println!("{}", t);
}
