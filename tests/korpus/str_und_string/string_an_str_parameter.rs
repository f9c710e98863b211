fn gruessen(name: &str) {
    println!("Hallo, {}!", name);
}

fn main() {
    let name = String::from("Anna");
    gruessen(&name);
    gruessen("Ben");
}
