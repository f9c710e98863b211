fn main() {
    let mut v = vec![1, 2, 3];
    let r = &v[0];
    v[0] = 5;
    println!("{}", r);
}
