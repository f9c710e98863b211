// The failure deep inside a chain of numeric calls is reported where it
// happens, after everything printed before it.
fn stufe(n: i64) -> i64 {
    if n == 0 {
        return 1 / n;
    }
    stufe(n - 1) + 1
}

fn main() {
    println!("vorher");
    println!("{}", stufe(500));
}
