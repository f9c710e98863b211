fn main() {
    println!("Ordner\daten");
}
