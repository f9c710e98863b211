struct Buch {
    seiten: i64,
    titel: String,
}

fn main() {
    let b = Buch { titel: String::from("Momo"), seiten: 300 };
    let t = b.titel;
    println!("{} hat {} Seiten", t, b.seiten);
}
