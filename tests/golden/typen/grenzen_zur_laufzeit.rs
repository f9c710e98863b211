// rustc: panik in Zeile 7 (attempt to divide with overflow)
fn plus_eins(x: i32) -> i32 {
    x + 1
}

fn teilen(a: i64, b: i64) -> i64 {
    a / b
}

fn main() {
    println!("{}", plus_eins(41));
    println!("{}", teilen(7, -2));
    println!("{}", teilen(i64::MIN, -1));
}
