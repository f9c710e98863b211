use std::collections::HashMap;

fn main() {
    let mut zaehler = HashMap::new();
    for c in "banane".chars() {
        zaehler.entry(c).or_insert(0) += 1;
    }
    println!("{}", zaehler.len());
}
