struct Temperatur {
    grad: f64,
}

impl Temperatur {
    fn in_fahrenheit() -> f64 {
        self.grad * 1.8 + 32.0
    }
}

fn main() {
    let t = Temperatur { grad: 20.0 };
    println!("{}", Temperatur::in_fahrenheit());
    println!("{}", t.grad);
}
