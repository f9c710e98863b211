struct Konto {
    saldo: i64,
}

impl Konto {
    fn einzahlen(&mut self, betrag: i64) {
        self.saldo += betrag;
    }
}

fn main() {
    let mut k = Konto { saldo: 0 };
    k.einzahlen(50);
    k.abheben(20);
    println!("{}", k.saldo);
}
