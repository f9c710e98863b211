fn main() {
    let mut v = vec![1, 2];
    let m = &mut v;
    let e = v[0];
    m.push(e);
}
