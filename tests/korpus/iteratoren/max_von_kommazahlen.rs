fn main() {
    let v = vec![1.5, 0.5, 2.0];
    let m = v.iter().max();
    println!("{:?}", m);
}
