fn main() {
    let mut w = vec![1];
    let r = &w;
    r.push(1);
}
