fn gruessen(name: String) {
    println!("Hallo, {}!", name);
}

fn main() {
    gruessen("Anna");
}
