fn main() {
    let mut s = String::from("a");
    let m = &mut s;
    let n = s.len();
    m.push_str("b");
    println!("{}", n);
}
