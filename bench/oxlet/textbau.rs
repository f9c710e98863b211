// Building the lines of a report in a called function: String::new, push_str, to_string, len, clear.
fn zeile(nummer: i64, spalten: i64) -> String {
    let mut s = String::new();
    s.push_str("Nr. ");
    s.push_str(&nummer.to_string());
    s.push_str(":");
    let mut gruppe = String::new();
    for k in 1..spalten + 1 {
        gruppe.push_str(&((nummer * k + 7) % 1000).to_string());
        if gruppe.len() >= 12 {
            s.push_str(" [");
            s.push_str(&gruppe);
            s.push_str("]");
            gruppe.clear();
        } else {
            gruppe.push_str(",");
        }
    }
    if gruppe.len() > 0 {
        s.push_str(" [");
        s.push_str(&gruppe);
        s.push_str("]");
    }
    s
}

fn main() {
    let mut pruefsumme = 0;
    let mut zeichen = 0;
    let mut laengste = String::new();
    for nummer in 0..400000 {
        let z = zeile(nummer, 12);
        zeichen += z.len();
        pruefsumme = (pruefsumme * 31 + z.len()) % 1000003;
        if z.len() > laengste.len() {
            laengste = z;
        }
    }
    println!("{} Zeichen, Pruefsumme {}", zeichen, pruefsumme);
    println!("Laengste Zeile ({} Zeichen): {}", laengste.len(), laengste);
    println!("{}", zeile(4711, 20));
}
