fn main() {
    let mut v: Vec<i64> = vec![1, 2];
    let m = &mut v;
    let n = v.len();
    m.push(n as i64);
    println!("{:?}", v);
}
