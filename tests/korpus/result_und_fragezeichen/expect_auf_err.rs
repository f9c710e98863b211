fn main() {
    let zahl: i64 = "1_000".parse().expect("keine gültige Zahl");
    println!("{}", zahl);
}
