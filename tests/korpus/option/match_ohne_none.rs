fn main() {
    let v = vec![3, 1, 2];
    match v.last() {
        Some(x) => println!("letztes: {}", x),
    }
}
