fn laengstes<'a>(a: &'a str, b: &'a str) -> &'a str {
    if a.len() >= b.len() {
        a
    } else {
        b
    }
}

fn main() {
    let eins = String::from("Haus");
    let ergebnis;
    {
        let zwei = String::from("Garten");
        ergebnis = laengstes(eins.as_str(), zwei.as_str());
    }
    println!("{}", ergebnis);
}
