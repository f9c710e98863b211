fn nimm(s: String) { println!("{}", s); }
fn zeige(s: &String) { println!("{}", s); }
fn main() {
    let t = String::from("x");
    zeige(&t);
    nimm(t);
    zeige(&t);
}
