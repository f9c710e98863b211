fn main() {
    let v = vec![4, 5];
    let z = v[0];
    println!("{} {}", z, v[0]);
}
