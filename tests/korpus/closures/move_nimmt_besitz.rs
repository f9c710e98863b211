fn main() {
    let name = String::from("Kai");
    let begruessen = move || format!("Hallo {}", name);
    println!("{}", begruessen());
    println!("{}", begruessen());
    let zahl = 5;
    let kopie = move || zahl + 1;
    println!("{} {}", kopie(), zahl);
}
