struct Konto {
    stand: i64,
}

fn einzahlen(betrag: &mut i64, wie_viel: i64) {
    *betrag += wie_viel;
}

fn main() {
    let k = Konto { stand: 10 };
    einzahlen(&mut k.stand, 5);
}
