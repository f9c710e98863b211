fn main() {
    let leer: Vec<i64> = Vec::new();
    println!("{}", leer.iter().sum());
    let s: i64 = leer.iter().sum();
}
