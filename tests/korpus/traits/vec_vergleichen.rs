fn main() {
    let a = vec![1, 2];
    let b = vec![1, 2];
    println!("{}", a == b);
}
