fn farbe() -> String {
    "blau"
}

fn main() {
    println!("{}", farbe());
}
