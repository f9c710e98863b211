fn main() {
    let mut v = vec![10, 20];
    v.push(v.len() * 10);
    println!("{:?}", v);
}
