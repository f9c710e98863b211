struct Konto {
    name: String,
    saldo: i64,
}

impl Konto {
    fn verzinsen(&mut self, prozent: i64) {
        self.saldo += self.saldo * prozent / 100;
    }

    fn zeigen(&self) {
        println!("{}: {}", self.name, self.saldo);
    }
}

fn main() {
    let mut konten = vec![
        Konto { name: String::from("Ada"), saldo: 200 },
        Konto { name: String::from("Bo"), saldo: 50 },
    ];
    for k in &mut konten {
        k.verzinsen(10);
    }
    for k in &konten {
        k.zeigen();
    }
}
