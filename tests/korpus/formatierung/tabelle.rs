fn main() {
    let artikel = vec![("Brot", 2, 3.5), ("Käse", 1, 12.25), ("Äpfel", 10, 0.4)];
    println!("{:<8}|{:>5}|{:>9}", "Artikel", "Anz.", "Preis");
    println!("{:-<8}+{:->5}+{:->9}", "", "", "");
    let mut summe = 0.0;
    for (name, anzahl, preis) in &artikel {
        let gesamt = *anzahl as f64 * preis;
        summe += gesamt;
        println!("{:<8}|{:>5}|{:>9.2}", name, anzahl, gesamt);
    }
    println!("{:<8}|{:>5}|{:>9.2}", "Summe", "", summe);
    println!("{:=^24}", " Ende ");
}
