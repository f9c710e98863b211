fn main() {
    let eintrag = (String::from("Birne"), 4);
    let (name, menge) = eintrag;
    println!("{} {} {}", name, menge, eintrag.1);
    println!("{}", eintrag.0);
}
