fn main() {
    let v = vec![10, 20, 30];
    let i: i64 = 1;
    println!("{}", v[i]);
}
