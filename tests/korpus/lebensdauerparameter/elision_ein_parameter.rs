fn erstes_wort(s: &str) -> &str {
    let bytes = s.as_bytes();
    for i in 0..bytes.len() {
        if bytes[i] == b' ' {
            return &s[..i];
        }
    }
    s
}

fn main() {
    let satz = String::from("Guten Morgen");
    let wort = erstes_wort(&satz);
    println!("{} {}", wort, erstes_wort("allein"));
}
