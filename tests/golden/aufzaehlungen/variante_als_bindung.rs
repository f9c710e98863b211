enum Farbe {
    Rot,
    Blau,
}

fn main() {
    let f = Farbe::Blau;
    match f {
        Rot => println!("rot"),
        Blau => println!("blau"),
    }
}
