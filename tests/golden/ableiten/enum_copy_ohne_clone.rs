#[derive(Debug, Copy)]
enum Richtung {
    Links,
    Rechts,
}

fn main() {
    let r = Richtung::Links;
    let s = r;
    println!("{:?} {:?}", r, s);
    let _ = Richtung::Rechts;
}
