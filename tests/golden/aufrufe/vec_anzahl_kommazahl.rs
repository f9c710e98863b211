fn main() {
    let v = vec![0; 2.0];
}
