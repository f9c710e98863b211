// rustc: fehler E0277 in Zeile 4 (cannot multiply `{integer}` by `{float}`: no implementation for `{inte)
fn main() {
    let n = 3;
    let h = n * 0.5;
    println!("{}", h);
}
