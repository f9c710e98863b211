fn zeige(name: String) {
    println!("Hallo, {}!", name);
}

fn main() {
    let name = String::from("Ada");
    zeige(name);
    println!("{} ist weg", name);
}
