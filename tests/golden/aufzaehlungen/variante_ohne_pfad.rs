enum Farbe {
    Rot,
    Blau,
}

fn main() {
    let f = Rot;
    match f {
        Farbe::Rot => println!("rot"),
        Farbe::Blau => println!("blau"),
    }
}
