// rustc: fehler E0599 in Zeile 4 (no method named `laenge` found for struct `Vec<{integer}>` in the curr)
fn main() {
    let v = vec![3, 1, 2];
    println!("{}", v.laenge());
}
