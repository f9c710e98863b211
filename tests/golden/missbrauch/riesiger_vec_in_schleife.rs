fn main() {
    let mut v = Vec::new();
    for i in 0..3 { v.push(i); }
    let w = vec![v; 200000000];
}
