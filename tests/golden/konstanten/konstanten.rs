const BREITE: usize = 4;
const HOEHE: usize = BREITE / 2 + 1;
const FAKTOR: f64 = 1.5;
const GRUSS: &str = "Hallo";
const AN: bool = true;
const STARTFELD: [i32; 3] = [1, 2, 3];

fn flaeche() -> usize {
    const RAND: usize = 1;
    (BREITE + RAND) * HOEHE
}

fn main() {
    let mut feld = [[0; BREITE]; HOEHE];
    feld[HOEHE - 1][BREITE - 1] = 9;
    let mut start = STARTFELD;
    start[0] = 100;
    println!("{:?} {}", feld, flaeche());
    println!("{} {} {} {:?} {:?}", GRUSS, AN, FAKTOR * 2.0, start, STARTFELD);
    if AN && !(HOEHE > BREITE) {
        println!("{}", GRUSS.len() * HOEHE);
    }
}
