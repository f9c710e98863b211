fn begruessen(name: &String) {
    println!("Hallo {}", name);
}

fn main() {
    let name = String::from("Uta");
    println!("{}", begruessen(&name));
}
