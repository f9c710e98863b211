enum Ampel {
    Rot,
    Gelb,
    Gruen,
}

impl Ampel {
    fn naechste(&self) -> Ampel {
        match self {
            Ampel::Rot => Ampel::Gruen,
            Ampel::Gruen => Ampel::Gelb,
            Ampel::Gelb => Ampel::Rot,
        }
    }

    fn name(&self) -> &str {
        match self {
            Ampel::Rot => "rot",
            Ampel::Gelb => "gelb",
            Ampel::Gruen => "grün",
        }
    }
}

fn main() {
    let mut a = Ampel::Rot;
    for _ in 0..4 {
        print!("{} ", a.name());
        a = a.naechste();
    }
    println!();
}
