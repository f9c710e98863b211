// rustc: fehler E0277 in Zeile 4 (the type `str` cannot be indexed by `{integer}`: string indices are ra)
fn main() {
    let s = String::from("Käse");
    let erstes = s[0];
    println!("{}", erstes);
}
