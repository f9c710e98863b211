fn main() {
    let eingaben = vec!["4", "x", "15", "", "-2"];
    let zahlen: Vec<i32> = eingaben.iter().filter_map(|s| s.parse().ok()).collect();
    println!("{:?}", zahlen);
    let saetze = vec!["ein Satz", "noch ein Satz"];
    let woerter: Vec<&str> = saetze.iter().flat_map(|s| s.split(' ')).collect();
    println!("{:?} {}", woerter, woerter.len());
    let paare: Vec<(i32, i32)> = (1..3).flat_map(|a| (1..3).map(move |b| (a, b))).collect();
    println!("{:?}", paare);
}
