fn main() {
    let eintrag = (String::from("Apfel"), 3);
    let kopie = eintrag;
    println!("{} {}", kopie.0, kopie.1);
    println!("{}", eintrag.0);
}
