// rustc: fehler E0308 in Zeile 4 (mismatched types: expected `i64`, found `usize`)
fn main() {
    let v = vec![1, 2, 3];
    let n: i64 = v.len();
    println!("{}", n);
}
