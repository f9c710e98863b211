enum Richtung {
    Nord,
    Ost,
    Sued,
    West,
}

fn drehen(r: Richtung) -> Richtung {
    match r {
        Richtung::Nord => Richtung::Ost,
        Richtung::Ost => Richtung::Sued,
    }
}

fn main() {
    let _ = drehen(Richtung::West);
}
