fn main() {
    let v = vec![2, 1];
    v.sort();
}
