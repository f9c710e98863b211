// rustc: fehler E0308 in Zeile 6 (`match` arms have incompatible types: expected `&str`, found integer)
fn main() {
    let n = 2;
    let name = match n {
        1 => "eins",
        2 => 2,
        _ => "viele",
    };
    println!("{}", name);
}
