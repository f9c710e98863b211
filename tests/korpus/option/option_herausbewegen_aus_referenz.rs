struct Fach {
    inhalt: Option<String>,
}

fn nimm(f: &Fach) -> String {
    f.inhalt.unwrap()
}

fn main() {
    let f = Fach { inhalt: Some(String::from("Buch")) };
    println!("{}", nimm(&f));
}
