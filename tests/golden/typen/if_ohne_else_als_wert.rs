// rustc: fehler E0317 in Zeile 4 (`if` may be missing an `else` clause: expected `&str`, found `()`)
fn main() {
    let n = 5;
    let art = if n > 3 { "gross" };
    println!("{}", art);
}
