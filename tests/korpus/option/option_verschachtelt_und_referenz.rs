struct Person {
    name: String,
    chef: Option<String>,
}

fn chef_von(p: &Person) -> &str {
    match &p.chef {
        Some(c) => c,
        None => "niemand",
    }
}

fn main() {
    let a = Person { name: String::from("Uli"), chef: Some(String::from("Vera")) };
    let b = Person { name: String::from("Vera"), chef: None };
    println!("{} -> {}", a.name, chef_von(&a));
    println!("{} -> {}", b.name, chef_von(&b));
    let tief: Option<Option<i32>> = Some(None);
    println!("{:?} {}", tief, tief.is_some());
}
