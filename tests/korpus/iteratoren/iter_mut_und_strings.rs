fn main() {
    let mut v = vec![1, 2, 3];
    for x in v.iter_mut() {
        *x *= 3;
    }
    println!("{:?}", v);
    let wort = "Rentner";
    let rueck: String = wort.chars().rev().collect();
    let gross: String = wort.chars().map(|c| c.to_ascii_uppercase()).collect();
    println!("{} {} {}", rueck, gross, rueck.to_lowercase() == wort.to_lowercase());
    let zahlen: Vec<String> = v.iter().map(|x| x.to_string()).collect();
    println!("{}", zahlen.join("+"));
}
