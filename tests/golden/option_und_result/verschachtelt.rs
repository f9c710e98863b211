fn main() {
    let eingabe = String::from("rechts");
    let schritt = match eingabe.as_str() {
        "links" => -1,
        "rechts" => 1,
        _ => 0,
    };
    let tief = Some(Some(3));
    if let Some(Some(n)) = tief {
        println!("{} {:?}", n, tief);
    }
    let mut zaehler = 0;
    let mut werte = vec![Some(1), None, Some(3)];
    while let Some(Some(x)) = werte.pop() {
        zaehler += x;
    }
    println!("{} {} {:?}", schritt, zaehler, werte);
}
