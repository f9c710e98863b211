fn main() {
    let mut v = vec![1, 2];
    let m = &mut v;
    let s: i32 = v.iter().sum();
    m.push(s);
}
