fn main() {
    let preise = vec![3, 4, 5];
    let mut summe = 0;
    for p in &preise {
        summe += p;
    }
    println!("{}", summe);
}
