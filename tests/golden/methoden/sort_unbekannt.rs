fn main() {
    let mut v = vec![2, 1];
    v.sort();
}
