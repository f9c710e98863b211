struct Farbe {
    rot: u8,
    gruen: u8,
}

fn zeige(f: Farbe) {
    println!("{} {}", f.rot, f.gruen);
}

fn main() {
    let f = Farbe { rot: 255, gruen: 0 };
    zeige(f);
    zeige(f);
}
