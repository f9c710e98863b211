use std::collections::HashMap;

fn main() {
    let mut hauptstadt = HashMap::new();
    hauptstadt.insert("Frankreich", "Paris");
    println!("{}", hauptstadt.get("Frankreich").unwrap());
    println!("{}", hauptstadt.get("Atlantis").unwrap());
}
