struct P { x: i64 }
fn main() {
    let v = vec![1];
    v[0] = 2;
}
