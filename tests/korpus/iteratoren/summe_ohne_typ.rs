fn main() {
    let v = vec![1, 2, 3];
    let s = v.iter().sum();
    println!("{}", s);
}
