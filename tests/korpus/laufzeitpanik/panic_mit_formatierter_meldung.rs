fn abheben(stand: i64, betrag: i64) -> i64 {
    if betrag > stand {
        panic!("Kontostand {} reicht nicht fuer {}", stand, betrag);
    }
    stand - betrag
}

fn main() {
    let stand = abheben(100, 30);
    println!("{}", stand);
    abheben(stand, 80);
}
