enum Form {
    Kreis(f64),
    Rechteck { breite: f64, hoehe: f64 },
    Punkt,
}

fn flaeche(f: &Form) -> f64 {
    match f {
        Form::Kreis(r) => 3.0 * r * r,
        Form::Rechteck { breite, hoehe } => breite * hoehe,
        Form::Punkt => 0.0,
    }
}

fn main() {
    let formen = vec![
        Form::Kreis(1.5),
        Form::Rechteck { breite: 2.0, hoehe: 0.25 },
        Form::Punkt,
    ];
    let mut summe = 0.0;
    for f in &formen {
        let a = flaeche(f);
        println!("{}", a);
        summe += a;
    }
    println!("{}", summe);
}
