fn main() {
    let eintrag = (String::from("Birne"), 4);
    let (name, _) = eintrag;
    println!("{} {}", name, eintrag.1);
    let mut paar = (1, 2);
    paar.0 += 10;
    let (a, b) = paar;
    println!("{} {} {:?}", a, b, paar);
}
