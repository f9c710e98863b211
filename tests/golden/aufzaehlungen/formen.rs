#[derive(Debug)]
enum Form {
    Kreis(f64),
    Rechteck { b: f64, h: f64 },
    Punkt,
}

#[derive(Debug, Clone, Copy, PartialEq)]
enum Farbe {
    Rot,
    Gruen,
    Blau,
}

use Farbe::*;

fn flaeche(f: &Form) -> f64 {
    match f {
        Form::Kreis(r) => 3.0 * r * r,
        Form::Rechteck { b, h } => b * h,
        Form::Punkt => 0.0,
    }
}

fn name(f: Farbe) -> String {
    let n = match f {
        Rot => "rot",
        Gruen | Blau => "kühl",
    };
    n.to_string()
}

fn einordnen(n: i32) -> String {
    let art = match n {
        i32::MIN..=-1 => "negativ",
        0 => "null",
        1 | 2 | 3 => "klein",
        x @ 4..=9 if x % 2 == 1 => "einstellig ungerade",
        4..=9 => "einstellig gerade",
        x if x % 2 == 0 => "gerade",
        _ => "ungerade groß",
    };
    format!("{} ({})", art, n)
}

fn zeichen(c: char) -> String {
    let art = match c {
        'a'..='z' => "klein",
        'A'..='Z' => "groß",
        _ => "anders",
    };
    String::from(art)
}

fn main() {
    let formen = vec![Form::Kreis(1.5), Form::Rechteck { b: 2.0, h: 3.0 }, Form::Punkt];
    for f in &formen {
        println!("{:?} hat {}", f, flaeche(f));
    }
    let f = Gruen;
    let g = f;
    println!("{:?} {:?} {} {}", f, g, name(Blau), f == Farbe::Gruen);
    for n in vec![-5, 0, 2, 7, 12, 15] {
        println!("{}: {}", n, einordnen(n));
    }
    println!("{} {} {}", zeichen('q'), zeichen('Q'), zeichen('7'));
    let paar = (Rot, Some(3));
    let text = match paar {
        (Rot, Some(n)) if n > 2 => "rot und viel",
        (_, None) => "nichts",
        _ => "sonst",
    };
    println!("{}", text);
    println!("{:#?}", Form::Rechteck { b: 1.0, h: 2.0 });
}
