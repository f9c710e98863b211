fn main() {
    let v = vec![1, 2, 3];
    let n = v.len() as i64;
    println!("{}", n - 5);
}
