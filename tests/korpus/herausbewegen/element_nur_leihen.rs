fn main() {
    let v = vec![String::from("a"), String::from("b")];
    let s = &v[1];
    println!("{} {}", s, s.len());
}
