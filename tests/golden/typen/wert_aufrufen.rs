// rustc: fehler E0618 in Zeile 4 (expected function, found `{integer}`)
fn main() {
    let x = 3;
    let y = x(2);
    println!("{}", y);
}
