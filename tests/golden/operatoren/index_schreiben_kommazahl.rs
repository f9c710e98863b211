fn main() {
    let mut v = vec![10, 20, 30];
    v[true] = 1;
}
