use std::collections::HashMap;

fn main() {
    let mut m = HashMap::new();
    m.insert(1, String::from("eins"));
    let eins = m.get(&1).unwrap();
    m.insert(2, String::from("zwei"));
    println!("{}", eins);
}
