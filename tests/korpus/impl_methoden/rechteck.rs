struct Rechteck {
    breite: u32,
    hoehe: u32,
}

impl Rechteck {
    fn new(breite: u32, hoehe: u32) -> Self {
        Self { breite, hoehe }
    }

    fn quadrat(seite: u32) -> Rechteck {
        Rechteck::new(seite, seite)
    }

    fn flaeche(&self) -> u32 {
        self.breite * self.hoehe
    }

    fn passt_hinein(&self, anderes: &Rechteck) -> bool {
        self.breite > anderes.breite && self.hoehe > anderes.hoehe
    }

    fn skalieren(&mut self, faktor: u32) {
        self.breite *= faktor;
        self.hoehe *= faktor;
    }
}

fn main() {
    let mut r = Rechteck::new(3, 4);
    let q = Rechteck::quadrat(2);
    println!("{} {}", r.flaeche(), q.flaeche());
    println!("{}", r.passt_hinein(&q));
    r.skalieren(2);
    println!("{}x{} = {}", r.breite, r.hoehe, r.flaeche());
    println!("{}", q.passt_hinein(&r));
}
