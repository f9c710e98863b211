// rustc: fehler E0275 in Zeile 4 (overflow evaluating the requirement `Vec<_> well-formed`)
fn main() {
    let mut v = Vec::new();
    v = vec![v];
    println!("{}", v.len());
}
