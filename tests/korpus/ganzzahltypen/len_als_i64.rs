fn main() {
    let v = vec![1, 2, 3];
    let n: i64 = v.len();
    println!("{}", n);
}
