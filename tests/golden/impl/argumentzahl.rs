struct Kreis {
    radius: f64,
}

impl Kreis {
    fn skalieren(&mut self, faktor: f64) {
        self.radius *= faktor;
    }
}

fn main() {
    let mut k = Kreis { radius: 2.0 };
    k.skalieren();
    println!("{}", k.radius);
}
