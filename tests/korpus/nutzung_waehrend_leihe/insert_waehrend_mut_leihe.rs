fn main() {
    let mut v = vec![1, 2];
    let m = &mut v;
    v.insert(0, 9);
    m.push(3);
}
