fn main() {
    let s = String::from("a");
    let mut v = Vec::new();
    v.push(s);
    let w = vec![v];
    println!("{:?}", w);
    println!("{:?}", v);
}
