fn main() {
    let mut summe = 0;
    let addiere = |x: i32| summe += x;
    addiere(5);
    println!("{}", summe);
}
