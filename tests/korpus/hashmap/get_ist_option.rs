use std::collections::HashMap;

fn main() {
    let mut preise = HashMap::new();
    preise.insert("Tee", 3);
    let p: i32 = preise.get("Tee");
    println!("{}", p);
}
