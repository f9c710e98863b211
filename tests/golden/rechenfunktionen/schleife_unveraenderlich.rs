fn main() {
    let summe = 0;
    for i in 0..4 {
        summe += i;
    }
    println!("{}", summe);
}
