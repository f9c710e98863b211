enum Wochentag {
    Montag,
    Dienstag,
}

fn main() {
    let tage = vec![Wochentag::Montag, Wochentag::Dienstag];
    println!("{:#?}", tage);
}
