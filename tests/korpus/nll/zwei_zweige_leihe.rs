fn main() {
    let mut a = String::from("a");
    let b = String::from("b");
    let r = if a.len() > 0 { &a } else { &b };
    a.push_str("x");
    println!("{}", r);
}
