use std::io;

fn main() {
    let mut zeile = String::new();
    io::stdin().read_line(&mut zeile).unwrap();
    println!("gelesen");
    let n: u32 = zeile.trim().parse().unwrap();
    println!("{}", n * 2);
}
