trait Form {
    fn flaeche(&self) -> f64;
    fn name(&self) -> String {
        String::from("Form")
    }
    fn beschreiben(&self) -> String {
        format!("{} mit Fläche {:.2}", self.name(), self.flaeche())
    }
}

struct Kreis {
    r: f64,
}

struct Quadrat {
    seite: f64,
}

impl Form for Kreis {
    fn flaeche(&self) -> f64 {
        3.14159 * self.r * self.r
    }
    fn name(&self) -> String {
        String::from("Kreis")
    }
}

impl Form for Quadrat {
    fn flaeche(&self) -> f64 {
        self.seite * self.seite
    }
}

fn main() {
    let k = Kreis { r: 1.0 };
    let q = Quadrat { seite: 1.5 };
    println!("{}", k.beschreiben());
    println!("{}", q.beschreiben());
}
