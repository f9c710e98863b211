struct Adresse {
    strasse: String,
    ort: String,
}

fn main() {
    let a = Adresse { strasse: String::from("Hauptstr. 1"), ort: String::from("Ulm") };
    let s = a.strasse;
    let o = a.ort;
    println!("{}, {}", s, o);
}
