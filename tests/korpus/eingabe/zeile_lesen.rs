use std::io;

fn main() {
    println!("Wie heißt du?");
    let mut name = String::new();
    io::stdin().read_line(&mut name).expect("Lesen fehlgeschlagen");
    println!("[{}]", name);
    println!("Hallo, {}!", name.trim());
}
