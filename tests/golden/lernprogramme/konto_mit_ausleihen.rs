struct Konto {
    inhaber: String,
    stand: i64,
}

fn einzahlen(k: &mut Konto, betrag: i64) {
    k.stand += betrag;
}

fn abheben(k: &mut Konto, betrag: i64) -> bool {
    if betrag > k.stand {
        return false;
    }
    k.stand -= betrag;
    true
}

fn main() {
    let mut k = Konto { inhaber: String::from("Bea"), stand: 0 };
    einzahlen(&mut k, 100);
    let ok = abheben(&mut k, 30);
    let zu_viel = abheben(&mut k, 500);
    println!("{} hat {} ({} {})", k.inhaber, k.stand, ok, zu_viel);
    let r = &k;
    einzahlen(&mut k, 1);
    println!("{}", r.stand);
}
