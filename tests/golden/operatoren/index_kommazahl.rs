fn main() {
    let v = vec![10, 20, 30];
    println!("{}", v[1.0]);
}
