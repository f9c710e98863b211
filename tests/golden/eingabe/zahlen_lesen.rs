use std::io;
use std::io::Write;

fn main() {
    print!("Zahl: ");
    io::stdout().flush().unwrap();
    let mut a = String::new();
    let n = io::stdin().read_line(&mut a).unwrap();
    let x: i64 = a.trim().parse().unwrap();
    let mut b = String::new();
    io::stdin().read_line(&mut b).expect("Lesen fehlgeschlagen");
    let y: f64 = b.trim().parse().expect("keine Kommazahl");
    println!("{} Bytes, {:?}, {} * {} = {}", n, a, x, y, x as f64 * y);
    let mut rest = String::new();
    while io::stdin().read_line(&mut rest).unwrap() > 0 {}
    println!("{:?}", rest);
    let ende = io::stdin().read_line(&mut rest).unwrap();
    println!("{}", ende);
}
