trait Flaeche {
    fn flaeche(&self) -> f64;
}

struct Dreieck {
    g: f64,
    h: f64,
}

fn drucken(x: &impl Flaeche) {
    println!("{}", x.flaeche());
}

fn main() {
    let d = Dreieck { g: 2.0, h: 3.0 };
    drucken(&d);
    println!("{}", d.g * d.h);
}
