#[derive(Debug, Clone, Copy, PartialEq)]
struct Farbe {
    r: u8,
    g: u8,
    b: u8,
}

fn heller(mut f: Farbe) -> Farbe {
    f.r = f.r.saturating_add(100);
    f
}

fn main() {
    let rot = Farbe { r: 200, g: 0, b: 0 };
    let kopie = rot;
    let hell = heller(rot);
    println!("{:?} {:?} {:?}", rot, kopie, hell);
    println!("{} {}", rot == kopie, rot == hell);
}
