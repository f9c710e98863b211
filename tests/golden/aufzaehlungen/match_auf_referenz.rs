#[derive(Debug)]
enum Konto {
    Offen { stand: i64 },
    Gesperrt,
}

fn einzahlen(k: &mut Konto, betrag: i64) {
    match k {
        Konto::Offen { stand } => *stand += betrag,
        Konto::Gesperrt => println!("gesperrt"),
    }
}

fn main() {
    let mut k = Konto::Offen { stand: 10 };
    einzahlen(&mut k, 5);
    let mut g = Konto::Gesperrt;
    einzahlen(&mut g, 5);
    let mut namen = Some(String::from("Ada"));
    if let Some(n) = &mut namen {
        n.push_str(" L.");
    }
    match &namen {
        Some(n) => println!("{}", n),
        None => {}
    }
    println!("{:?} {:?} {:?}", k, g, namen);
}
