fn main() {
    let vorname = String::from("Ada");
    let nachname = String::from("Lovelace");
    let name = vorname + " " + nachname;
    println!("{}", name);
}
