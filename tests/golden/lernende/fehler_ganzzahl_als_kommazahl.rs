// Typischer Fehler: den Durchschnitt ohne Umwandlung berechnen.
fn main() {
    let werte = vec![1, 2, 3];
    let summe: i64 = werte.iter().sum();
    let schnitt = summe / werte.len() as f64;
}
