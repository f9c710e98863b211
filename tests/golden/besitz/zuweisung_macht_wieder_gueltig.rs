fn main() {
    let mut s = String::new();
    let t = s;
    s = String::from("b");
    println!("{} [{}]", s, t);
}
