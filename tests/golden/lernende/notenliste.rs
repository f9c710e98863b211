// Aufgabe: Noten einlesen, Schnitt und beste Note ausgeben.
struct Schueler {
    name: String,
    noten: Vec<f64>,
}

fn schnitt(noten: &Vec<f64>) -> f64 {
    if noten.is_empty() {
        return 0.0;
    }
    let summe: f64 = noten.iter().sum();
    summe / noten.len() as f64
}

fn beste(noten: &Vec<f64>) -> f64 {
    let mut b = 6.0;
    for n in noten {
        if n < b {
            b = n;
        }
    }
    b
}

fn main() {
    let mut klasse = Vec::new();
    klasse.push(Schueler { name: String::from("Ada"), noten: vec![1.0, 2.0, 1.3] });
    klasse.push(Schueler { name: String::from("Bo"), noten: vec![3.7, 2.3] });
    klasse.push(Schueler { name: String::from("Cem"), noten: Vec::new() });
    for s in &klasse {
        println!("{:<5} Schnitt {:.2}, beste {}", s.name, schnitt(&s.noten), beste(&s.noten));
    }
    let mut gesamt = Vec::new();
    for s in &klasse {
        for n in &s.noten {
            gesamt.push(n);
        }
    }
    println!("{} Noten, Schnitt {:.3}", gesamt.len(), schnitt(&gesamt));
}
