struct Person {
    name: String,
    alter: i64,
}

fn begruessen(name: String) {
    println!("Hallo {}", name);
}

fn main() {
    let p = Person { name: String::from("Mia"), alter: 8 };
    begruessen(p.name);
    let q = p;
    println!("{}", q.alter);
}
