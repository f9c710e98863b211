fn main() {
    let s = String::from("a");
    let t = if s.len() > 0 { s } else { String::new() };
    println!("{} {}", s, t);
}
