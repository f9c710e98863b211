fn main() {
    let mut summe = 0;
    let mut i = 3;
    println!("los");
    while i >= 0 {
        summe += 12 / i;
        i -= 1;
    }
    println!("{}", summe);
}
