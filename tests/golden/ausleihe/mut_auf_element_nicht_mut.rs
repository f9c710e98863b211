fn main() {
    let v = vec![1, 2];
    let r = &mut v[0];
}
