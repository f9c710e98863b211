#[derive(Debug, PartialEq, Clone, Copy)]
enum Richtung {
    Nord,
    Sued,
    Ost,
    West,
}

fn umkehren(r: Richtung) -> Richtung {
    if r == Richtung::Nord {
        Richtung::Sued
    } else if r == Richtung::Sued {
        Richtung::Nord
    } else if r == Richtung::Ost {
        Richtung::West
    } else {
        Richtung::Ost
    }
}

fn main() {
    let r = Richtung::Ost;
    let u = umkehren(r);
    println!("{:?} {:?} {}", r, u, umkehren(u) == r);
}
