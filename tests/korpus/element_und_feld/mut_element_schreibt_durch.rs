fn main() {
    let mut v = vec![1, 2, 3];
    let r = &mut v[1];
    *r = 20;
    println!("{:?}", v);
}
