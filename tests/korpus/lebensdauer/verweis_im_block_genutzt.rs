fn main() {
    let standard = String::from("-");
    let mut anzeige = &standard;
    for runde in 0..2 {
        let text = String::from("Runde");
        anzeige = &text;
        println!("{} {}", anzeige, runde);
    }
    println!("{}", standard);
}
