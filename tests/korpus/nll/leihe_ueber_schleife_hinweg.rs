fn main() {
    let mut werte = vec![3, 1, 4];
    let groesster = &werte[0];
    for i in 0..3 {
        werte.push(i);
    }
    println!("{}", groesster);
}
