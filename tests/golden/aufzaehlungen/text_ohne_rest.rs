fn befehl(s: &str) -> i32 {
    match s {
        "links" => -1,
        "rechts" => 1,
    }
}
fn main() {
    println!("{}", befehl("links"));
}
