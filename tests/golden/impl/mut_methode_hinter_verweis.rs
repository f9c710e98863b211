struct Konto {
    saldo: i64,
}

impl Konto {
    fn einzahlen(&mut self, betrag: i64) {
        self.saldo += betrag;
    }
}

fn buchen(k: &Konto) {
    k.einzahlen(5);
}

fn main() {
    let k = Konto { saldo: 0 };
    buchen(&k);
    println!("{}", k.saldo);
}
