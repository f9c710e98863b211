struct P { x: i64 }
fn main() {
    let mut v = vec![1];
    let r = &v;
    v[0] = 2;
    println!("{}", r.len());
}
