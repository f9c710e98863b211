fn main() {
    let mut v = vec![5, 3, 8, 3, 1, 8, 8];
    v.sort();
    println!("{:?}", v);
    v.dedup();
    println!("{:?} {} {}", v, v.contains(&8), v.contains(&2));
    v.retain(|&x| x != 5);
    println!("{:?}", v);
    let mut woerter = vec!["Birne", "apfel", "Zitrone", "kiwi"];
    woerter.sort();
    println!("{:?}", woerter);
    woerter.sort_by_key(|w| w.to_lowercase());
    println!("{}", woerter.join(", "));
    woerter.sort_by(|a, b| b.len().cmp(&a.len()));
    println!("{:?}", woerter);
    let z = [1, 2, 3, 4, 5];
    for f in z.windows(2) {
        print!("{:?}", f);
    }
    println!();
    for s in z.chunks(2) {
        print!("{:?}", s);
    }
    println!();
}
