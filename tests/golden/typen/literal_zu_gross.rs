// rustc: fehler ohne Code in Zeile 3 (literal out of range for `i32`)
fn main() {
    let einwohner: i32 = 3000000000;
    println!("{}", einwohner);
}
