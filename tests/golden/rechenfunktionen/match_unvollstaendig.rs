fn note(punkte: i64) -> i64 {
    match punkte / 10 {
        10 | 9 => 1,
        8 => 2,
        7 => 3,
    }
}

fn main() {
    println!("{}", note(95));
    println!("{}", note(42));
}
