fn main() {
    let antwort = "j";
    if antwort == 'j' {
        println!("ja");
    }
}
