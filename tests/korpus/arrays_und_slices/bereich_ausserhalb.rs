fn main() {
    let v = vec![1, 2, 3];
    let n = v.len() + 2;
    println!("vorher");
    let teil = &v[1..n];
    println!("{:?}", teil);
}
