fn main() {
    let mut v = vec![1, 2];
    let r = &mut v[1];
    v.pop();
    *r = 5;
}
