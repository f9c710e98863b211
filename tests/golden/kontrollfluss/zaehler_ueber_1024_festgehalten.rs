fn main() {
    let mut gemerkt = 0;
    let mut summe = 0;
    for i in 1000..1100 {
        let k = i;
        summe += k;
        if i == 1050 {
            gemerkt = k;
        }
    }
    println!("{} {}", gemerkt, summe);
}
