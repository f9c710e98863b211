struct Lager {
    menge: u32,
}

impl Lager {
    fn hinzufuegen(&mut self, anzahl: u32) {
        self.menge += anzahl;
    }
}

fn main() {
    let mut l = Lager { menge: 5 };
    l.hinzufuegen(3, 4);
    println!("{}", l.menge);
}
