fn main() {
    let mut v = vec![vec![1, 2], vec![3]];
    let n = v[0].len();
    v[1][0] = n;
    v[0].push(v[1].len());
    println!("{:?}", v);
}
