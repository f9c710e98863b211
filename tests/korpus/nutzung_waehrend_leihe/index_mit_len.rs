fn main() {
    let mut v = vec![1, 2, 3];
    let n = v.len();
    v[n - 1] = 0;
    v[v.len() - 1] = 5;
    println!("{:?}", v);
}
