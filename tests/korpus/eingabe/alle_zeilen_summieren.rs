use std::io;

fn main() {
    let mut summe = 0.0;
    let mut anzahl = 0;
    for zeile in io::stdin().lines() {
        let zeile = zeile.unwrap();
        if zeile.trim().is_empty() {
            continue;
        }
        let wert: f64 = zeile.trim().parse().unwrap();
        summe += wert;
        anzahl += 1;
    }
    println!("{} Werte, Summe {}, Mittel {:.2}", anzahl, summe, summe / anzahl as f64);
}
