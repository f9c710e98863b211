struct Zaehler {
    stand: u32,
    schritt: u32,
}

impl Zaehler {
    fn new(schritt: u32) -> Self {
        Self { stand: 0, schritt }
    }

    fn weiter(&mut self) -> u32 {
        self.stand += self.schritt;
        self.stand
    }

    fn doppelt(&self) -> u32 {
        self.stand * 2
    }
}

impl Zaehler {
    fn zuruecksetzen(&mut self) {
        self.stand = 0;
    }

    fn bericht(&self) -> String {
        format!("{} (doppelt {})", self.stand, self.doppelt())
    }

    fn verbrauchen(self) -> u32 {
        self.stand + self.schritt
    }
}

fn erhoehen(z: &mut Zaehler) {
    z.weiter();
}

fn main() {
    let mut z = Zaehler::new(3);
    z.weiter();
    erhoehen(&mut z);
    println!("{}", z.bericht());
    let r = &mut z;
    r.weiter();
    println!("{}", r.doppelt());
    let mut zaehler = vec![Zaehler::new(1), Zaehler::new(10)];
    for k in &mut zaehler {
        k.weiter();
    }
    zaehler[1].weiter();
    println!("{} {}", zaehler[0].bericht(), zaehler[1].bericht());
    z.zuruecksetzen();
    println!("{}", z.verbrauchen());
}
