fn main() {
    let v = vec![1, 2, 3, 4];
    println!("{:?}", v[1..3]);
}
