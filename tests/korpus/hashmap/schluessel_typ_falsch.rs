use std::collections::HashMap;

fn main() {
    let mut alter: HashMap<String, u32> = HashMap::new();
    alter.insert("Ben", 9);
    println!("{}", alter.len());
}
