// rustc: fehler E0308 in Zeile 7 (mismatched types: expected `&str`, found `String`)
fn main() {
    let a = String::from("Quell");
    let b = String::from("brett");
    let c = a + &b;
    println!("{}", c);
    let d = c + b;
    println!("{}", d);
}
