fn main() {
    println!("a");
    let v = vec![0; 1000000000000];
}
