fn main() {
    const BREITE: usize = 4;
    const ZEICHEN: char = '#';
    let mut zeile = [' '; BREITE];
    for i in 0..BREITE {
        if i % 2 == 0 {
            zeile[i] = ZEICHEN;
        }
    }
    println!("{:?}", zeile);
    const PI_ETWA: f64 = 22.0 / 7.0;
    println!("{:.4}", PI_ETWA);
}
