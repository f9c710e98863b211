struct Schueler {
    name: String,
    note: f64,
}

fn main() {
    let mut klasse = vec![
        Schueler { name: String::from("Mia"), note: 2.3 },
        Schueler { name: String::from("Leo"), note: 1.7 },
        Schueler { name: String::from("Ali"), note: 2.3 },
    ];
    klasse.sort_by(|a, b| a.note.partial_cmp(&b.note).unwrap().then(a.name.cmp(&b.name)));
    for s in &klasse {
        println!("{} {}", s.name, s.note);
    }
    let grenze = 2.0;
    let gut: Vec<&str> = klasse.iter().filter(|s| s.note < grenze).map(|s| s.name.as_str()).collect();
    println!("{:?}", gut);
}
