struct Messung {
    ort: String,
    werte: Vec<f64>,
}

fn mittelwert(werte: &Vec<f64>) -> f64 {
    let mut summe = 0.0;
    for w in werte {
        summe += w;
    }
    summe / werte.len() as f64
}

fn groesster(werte: &Vec<f64>) -> f64 {
    let mut max = werte[0];
    for i in 0..werte.len() {
        if werte[i] > max {
            max = werte[i];
        }
    }
    max
}

fn main() {
    let mut m = Messung { ort: String::from("Jena"), werte: Vec::new() };
    m.werte.push(12.5);
    m.werte.push(14.0);
    m.werte.push(9.5);
    let mittel = mittelwert(&m.werte);
    println!("{}: {} Werte, Mittel {:.2}, hoechstens {}", m.ort, m.werte.len(), mittel, groesster(&m.werte));
}
