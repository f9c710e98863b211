#[derive(Debug, Clone, PartialEq)]
enum Zeichenart {
    Ziffer(u32),
    Buchstabe(char),
    Leer,
    Sonst(String),
}

impl Zeichenart {
    fn von(c: char) -> Zeichenart {
        match c {
            '0'..='9' => Zeichenart::Ziffer(c.to_digit(10).unwrap()),
            'a'..='z' | 'A'..='Z' => Zeichenart::Buchstabe(c.to_ascii_lowercase()),
            ' ' => Zeichenart::Leer,
            _ => Zeichenart::Sonst(c.to_string()),
        }
    }

    fn ist_ziffer(&self) -> bool {
        match self {
            Self::Ziffer(_) => true,
            _ => false,
        }
    }
}

fn main() {
    let text = String::from("Ab 12 x!");
    let mut arten = Vec::new();
    for c in text.chars() {
        arten.push(Zeichenart::von(c));
    }
    let mut ziffern = 0;
    for a in &arten {
        if a.ist_ziffer() {
            ziffern += 1;
        }
    }
    println!("{:?}", arten);
    println!("{} Ziffern, erste Art: {:?}", ziffern, arten.first());
    let teil = &text[3..5];
    let paar = (teil.len(), teil.to_uppercase());
    let feld = [teil, "y", "z"];
    println!("{:?} {:?} {}", paar, &feld[1..], feld.len());
    let woerter: Vec<&str> = text.split_whitespace().collect();
    let mut nr = 0;
    for wort in &woerter {
        nr += 1;
        if let Some(z) = wort.find('2') {
            println!("{}: {} hat 2 bei {}", nr, wort, z);
        }
    }
    match arten.last() {
        Some(Zeichenart::Sonst(s)) if s == "!" => println!("Ausruf"),
        Some(a) => println!("anders: {:?}", a),
        None => println!("leer"),
    }
}
