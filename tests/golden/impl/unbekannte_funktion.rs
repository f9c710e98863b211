struct Kreis {
    radius: f64,
}

impl Kreis {
    fn new(radius: f64) -> Kreis {
        Kreis { radius }
    }
}

fn main() {
    let k = Kreis::neu(2.0);
    println!("{}", k.radius);
}
