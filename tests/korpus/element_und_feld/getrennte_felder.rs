struct Spieler {
    punkte: i64,
    name: String,
}

fn main() {
    let mut s = Spieler { punkte: 3, name: String::from("Lena") };
    let n = &s.name;
    s.punkte += 1;
    println!("{}: {}", n, s.punkte);
}
