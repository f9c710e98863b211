enum Paket {
    Brief(String),
    Leer,
}

fn main() {
    let p = Paket::Brief(String::from("Gruß"));
    match p {
        Paket::Brief(inhalt) => println!("{}", inhalt),
        Paket::Leer => println!("nichts"),
    }
    if let Paket::Brief(s) = p {
        println!("{}", s);
    }
}
