// rustc: fehler E0308 in Zeile 5 (mismatched types: expected `i32`, found `i64`)
fn main() {
    let a: i32 = 1;
    let b: i64 = 2;
    println!("{}", a + b);
}
