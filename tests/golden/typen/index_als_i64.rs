// rustc: fehler E0277 in Zeile 5 (the type `[{integer}]` cannot be indexed by `i64`: slice indices are o)
fn main() {
    let v = vec![10, 20, 30];
    let i: i64 = 1;
    println!("{}", v[i]);
}
