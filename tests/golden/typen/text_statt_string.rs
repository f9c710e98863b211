// rustc: fehler E0308 in Zeile 4 (mismatched types: expected `String`, found `&str`)
fn main() {
    println!("Start");
    let s: String = "Hallo";
    println!("{}", s);
}
