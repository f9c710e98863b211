struct Kreis {
    radius: f64,
}

impl Kreis {
    fn flaeche(&self) -> f64 {
        3.14 * self.radius * self.radius
    }
}

fn main() {
    let k = Kreis { radius: 1.0 };
    println!("{}", k.umfang());
}
