// Aufgabe: Konten verwalten, Ueberweisungen nur mit Deckung.
struct Konto {
    inhaber: String,
    stand: i64,
}

fn einzahlen(k: &mut Konto, betrag: i64) {
    k.stand += betrag;
}

fn ueberweisen(von: &mut Konto, nach: &mut Konto, betrag: i64) -> bool {
    if von.stand < betrag {
        return false;
    }
    von.stand -= betrag;
    nach.stand += betrag;
    true
}

fn main() {
    let mut a = Konto { inhaber: String::from("Ana"), stand: 100 };
    let mut b = Konto { inhaber: String::from("Ben"), stand: 20 };
    einzahlen(&mut a, 50);
    let ok1 = ueberweisen(&mut a, &mut b, 120);
    let ok2 = ueberweisen(&mut b, &mut a, 500);
    println!("{} {} {}: {} {}: {}", ok1, ok2, a.inhaber, a.stand, b.inhaber, b.stand);
    let mut konten = vec![a, b];
    for i in 0..konten.len() {
        einzahlen(&mut konten[i], 1);
    }
    let stand = konten[0].stand;
    konten[0].stand = konten[1].stand;
    konten[1].stand = stand;
    println!("{:?}", konten);
}
