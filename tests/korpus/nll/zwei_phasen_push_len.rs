fn main() {
    let mut v: Vec<i64> = vec![10, 20];
    v.push(v.len() as i64);
    println!("{:?}", v);
}
