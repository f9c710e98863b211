use std::io;

fn main() {
    let stdin = io::stdin();
    let mut zeile = String::new();
    let mut summe: u64 = 0;
    while stdin.read_line(&mut zeile).unwrap() > 0 {
        summe += zeile.trim().parse::<u64>().expect("Zahl");
        zeile.clear();
    }
    println!("{}", summe);
}
