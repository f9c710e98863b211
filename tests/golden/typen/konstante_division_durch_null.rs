// rustc: fehler ohne Code in Zeile 4 (this operation will panic at runtime: attempt to calculate the remaind)
fn main() {
    let teiler = 0;
    println!("{}", 10 % teiler);
}
