use std::collections::HashMap;

fn main() {
    let mut noten = HashMap::new();
    println!("{}", noten.is_empty());
    println!("{:?}", noten.insert(String::from("Ada"), 2));
    println!("{:?}", noten.insert(String::from("Ada"), 1));
    noten.insert(String::from("Bo"), 3);
    println!("{:?} {:?}", noten.get("Ada"), noten.get("Cy"));
    println!("{} {}", noten.contains_key("Bo"), noten.len());
    println!("{:?} {:?}", noten.remove("Bo"), noten.remove("Bo"));
    if let Some(n) = noten.get_mut("Ada") {
        *n += 10;
    }
    println!("{} {}", noten["Ada"], noten.len());
}
