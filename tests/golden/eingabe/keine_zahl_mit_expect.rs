use std::io;

fn main() {
    let mut zeile = String::new();
    io::stdin().read_line(&mut zeile).unwrap();
    let n: i8 = zeile.trim().parse().expect("Zahl erwartet");
    println!("{}", n);
}
