fn main() {
    let s: String = "Hallo".to_string();
    let t = String::from("Welt");
    println!("{} {}", s, t);
}
