fn main() {
    let v = vec![1, 2];
    v[0] = 5;
    println!("{}", v[0]);
}
