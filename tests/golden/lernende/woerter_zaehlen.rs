// Aufgabe: Woerter einer Liste zaehlen und das laengste finden.
fn laengstes(woerter: &Vec<String>) -> String {
    let mut best = String::new();
    for w in woerter {
        if w.len() > best.len() {
            best = w.clone();
        }
    }
    best
}

fn zaehle(woerter: &Vec<String>, gesucht: &String) -> i64 {
    let mut n = 0;
    for w in woerter {
        match w {
            gesucht => { n += 1; }
            _ => {}
        }
    }
    n
}

fn main() {
    let mut woerter = Vec::new();
    for w in vec!["der", "Hund", "und", "der", "Fuchs"] {
        woerter.push(String::from(w));
    }
    let der = String::from("der");
    println!("laengstes: {}", laengstes(&woerter));
    println!("'der' kommt {} mal vor", zaehle(&woerter, &der));
    let mut satz = String::new();
    for w in &woerter {
        if !satz.is_empty() {
            satz.push_str(" ");
        }
        satz.push_str(w);
    }
    println!("{} ({} Bytes)", satz, satz.len());
}
