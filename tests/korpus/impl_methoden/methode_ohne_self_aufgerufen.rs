struct Kreis {
    radius: f64,
}

impl Kreis {
    fn flaeche(&self) -> f64 {
        3.14 * self.radius * self.radius
    }

    fn beschreibung(&self) -> String {
        format!("Kreis mit Fläche {}", flaeche())
    }
}

fn main() {
    let k = Kreis { radius: 2.0 };
    println!("{}", k.beschreibung());
}
