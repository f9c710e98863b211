fn summe_und_anzahl(werte: &Vec<i32>) -> (i32, usize) {
    let mut summe = 0;
    for &w in werte {
        summe += w;
    }
    (summe, werte.len())
}

fn umdrehen(p: (i32, String)) -> (String, i32) {
    let (zahl, wort) = p;
    (wort, zahl)
}

fn main() {
    let paar = (1, "eins", 1.5);
    println!("{} {} {}", paar.0, paar.1, paar.2);
    println!("{:?}", paar);
    let (summe, anzahl) = summe_und_anzahl(&vec![3, -2, 9, 4]);
    println!("{} {}", summe, anzahl);
    let tief = ((1, 2), (String::from("x"),));
    println!("{:?} {}", tief, tief.0.1);
    let (mut a, b) = (10, 20);
    a += b;
    println!("{} {}", a, b);
    // A tuple of Copy values is copied: changing the copy leaves the original.
    let mut punkt = (1, 2);
    let alt = punkt;
    punkt.0 = 5;
    println!("{:?} {:?}", punkt, alt);
    println!("{:?}", umdrehen((7, String::from("sieben"))));
    println!("{:#?}", (1, "a"));
    println!("{:?} {:?}", (), (5,));
    println!("{} {}", (1, 2) < (1, 3), ("a", 1) == ("a", 1));
    let mut noten = vec![(2, "Ben"), (1, "Ada"), (2, "Ali")];
    noten.sort();
    println!("{:?}", noten);
}
