fn main() {
    let v = vec![1, 2];
    println!("Länge {v.len()}");
}
