fn main() {
    let mut v = vec![1, 2];
    let r = &v[1];
    println!("{}", r);
    let t = &mut vec![7];
    t.push(8);
    println!("{:?}", t);
}
