fn main() {
    let mut s = String::from("  ab  ");
    let t = s.trim_start();
    s.push_str("x");
    println!("{}", t);
}
