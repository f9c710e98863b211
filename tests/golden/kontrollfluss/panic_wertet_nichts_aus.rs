fn main() {
    println!("vor der Panik");
    panic!("kaputt: {}", gibt_es_nicht);
}
