use std::io;
use std::io::Write;

fn main() {
    print!("Zahl: ");
    io::stdout().flush().unwrap();
    let mut s = String::new();
    let gelesen = io::stdin().read_line(&mut s).unwrap();
    let n: i32 = s.trim().parse().unwrap();
    println!("{} ({} Bytes gelesen)", n * n, gelesen);
}
