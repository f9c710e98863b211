fn note(punkte: i64) -> String {
    let n = match punkte / 10 {
        10 | 9 => "sehr gut",
        8 => "gut",
        7 => "befriedigend",
        6 | 5 => "ausreichend",
        _ => "nicht bestanden",
    };
    String::from(n)
}

fn main() {
    let punkte = vec![95, 81, 42, 67, 100];
    let mut i = 0;
    while i < punkte.len() {
        println!("{} Punkte: {}", punkte[i], note(punkte[i]));
        i += 1;
    }
    let mut versuche = 0;
    loop {
        versuche += 1;
        if versuche * versuche > 50 {
            break;
        }
    }
    println!("nach {} Versuchen", versuche);
}
