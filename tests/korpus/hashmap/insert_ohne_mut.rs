use std::collections::HashMap;

fn main() {
    let telefon = HashMap::new();
    telefon.insert("Oma", "0123");
    println!("{}", telefon.len());
}
