struct Person {
    vorname: String,
    nachname: String,
    alter: i64,
}

fn main() {
    let p = Person {
        vorname: String::from("Mia"),
        nachname: String::from("Roth"),
        alter: 8,
    };
    let a = p.vorname;
    let b = p.vorname;
    println!("{} {} {} {}", a, b, p.nachname, p.alter);
}
