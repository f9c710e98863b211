// The sum of no elements has the element type: 0 for integers, -0.0 for
// floats (Rust's float sum starts at -0.0).
fn main() {
    let v: Vec<i64> = Vec::new();
    let s: i64 = v.iter().sum();
    let w: Vec<f64> = Vec::new();
    let t: f64 = w.iter().sum();
    let u = vec![-0.0, -0.0];
    let n: f64 = u.iter().sum();
    println!("{} {:?} {:?}", s + 1, t, n);
}
