use std::collections::HashMap;

fn main() {
    let text = "der Hund und der Ball und der Hund";
    let mut zaehler: HashMap<&str, u32> = HashMap::new();
    for w in text.split_whitespace() {
        *zaehler.entry(w).or_insert(0) += 1;
    }
    let mut paare: Vec<(&str, u32)> = Vec::new();
    for (w, n) in &zaehler {
        paare.push((*w, *n));
    }
    paare.sort();
    for (w, n) in &paare {
        println!("{}: {}", w, n);
    }
    println!("{} verschiedene", zaehler.len());
}
