fn main() {
    println!("vorher");
    panic!("Abbruch");
}
