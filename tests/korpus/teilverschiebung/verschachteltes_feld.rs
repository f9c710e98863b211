struct Adresse {
    strasse: String,
}

struct Person {
    adresse: Adresse,
}

fn main() {
    let p = Person { adresse: Adresse { strasse: String::from("Ring 2") } };
    let s = p.adresse.strasse;
    let a = p.adresse;
    println!("{} {}", s, a.strasse);
}
