fn main() {
    let daten = vec![1, 2, 3];
    let zeige = move || println!("{:?}", daten);
    zeige();
    println!("{}", daten.len());
}
