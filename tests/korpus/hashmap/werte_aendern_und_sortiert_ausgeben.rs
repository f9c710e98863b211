use std::collections::HashMap;

fn main() {
    let mut konten: HashMap<String, i64> = HashMap::new();
    konten.insert(String::from("Kim"), 100);
    konten.insert(String::from("Al"), 40);
    konten.insert(String::from("Zoe"), -5);
    for (_, saldo) in &mut konten {
        *saldo *= 2;
    }
    for saldo in konten.values_mut() {
        *saldo += 1;
    }
    let mut namen: Vec<&String> = konten.keys().collect();
    namen.sort();
    for n in namen {
        println!("{} {}", n, konten[n]);
    }
    let mut werte: Vec<i64> = konten.values().cloned().collect();
    werte.sort();
    println!("{:?}", werte);
}
