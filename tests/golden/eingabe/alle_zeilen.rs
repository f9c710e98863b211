use std::io;

fn main() {
    let mut summe = 0;
    for zeile in io::stdin().lines() {
        let zeile = zeile.unwrap();
        if zeile.trim().is_empty() {
            continue;
        }
        let wert: i32 = zeile.trim().parse().unwrap();
        summe += wert;
    }
    println!("Summe {}", summe);
}
