// rustc: fehler E0425 in Zeile 8 (cannot find value `b` in this scope: not found in this scope)
fn main() {
    let a: i32 = "eins";
    println!("{}", a);
}

fn zwei() -> i32 {
    b + 1
}
