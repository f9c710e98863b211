#[derive(Debug)]
struct Adresse {
    strasse: String,
    nummer: u32,
}

#[derive(Debug)]
struct Kunde {
    name: String,
    alter: u8,
    adresse: Adresse,
    noten: Vec<f64>,
    aktiv: bool,
}

fn main() {
    let k = Kunde {
        name: String::from("Eva \"Evi\" Ost"),
        alter: 31,
        adresse: Adresse { strasse: String::from("Ringweg"), nummer: 7 },
        noten: vec![1.0, 2.5],
        aktiv: true,
    };
    println!("{:?}", k);
    println!("{:#?}", k);
    let leer: Vec<Adresse> = Vec::new();
    println!("{:?} {:#?}", leer, leer);
}
