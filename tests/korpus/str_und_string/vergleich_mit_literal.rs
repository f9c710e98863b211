fn main() {
    let antwort = String::from("ja");
    if antwort == "ja" {
        println!("weiter");
    }
}
