// rustc: fehler E0308 in Zeile 2 (mismatched types: expected `i64`, found `()`)
fn doppelt(x: i64) -> i64 {
    2 * x;
}

fn main() {
    println!("{}", doppelt(4));
}
