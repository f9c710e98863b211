#[derive(Debug, Clone, Copy, PartialEq)]
enum Form {
    Kreis(f64),
    Rechteck { breite: f64, hoehe: f64 },
    Punkt,
}

impl Form {
    fn einheitskreis() -> Self {
        Self::Kreis(1.0)
    }

    fn flaeche(&self) -> f64 {
        match self {
            Form::Kreis(r) => 3.0 * r * r,
            Form::Rechteck { breite, hoehe } => breite * hoehe,
            Form::Punkt => 0.0,
        }
    }

    fn skalieren(&mut self, faktor: f64) {
        match self {
            Form::Kreis(r) => *r *= faktor,
            Form::Rechteck { breite, hoehe } => {
                *breite *= faktor;
                *hoehe *= faktor;
            }
            Form::Punkt => {}
        }
    }

    fn name(self) -> String {
        match self {
            Self::Kreis(_) => String::from("Kreis"),
            Self::Rechteck { .. } => String::from("Rechteck"),
            Self::Punkt => String::from("Punkt"),
        }
    }
}

#[derive(Debug, Clone, Copy)]
struct Paar {
    a: i32,
    b: i32,
}

fn main() {
    let mut formen = vec![Form::einheitskreis(), Form::Rechteck { breite: 2.0, hoehe: 3.0 }, Form::Punkt];
    for f in formen.iter_mut() {
        f.skalieren(2.0);
    }
    for f in &formen {
        println!("{:?} hat {}", f, f.flaeche());
    }
    let erste = formen[0];
    println!("{} {}", erste.name(), erste == formen[0]);
    let p = Paar { a: 1, b: 2 };
    let q = p;
    let t = (p, Some(q), [1, 2, 3]);
    println!("{:?} {:?}", p, t);
    let feld = [Form::Punkt; 2];
    println!("{:?} {}", feld, feld.len());
}
