use std::io::{self, Write};

fn main() {
    io::stdout().flush().unwrap();
    let mut s = String::new();
    io::stdin().read_line(&mut s).unwrap();
    let n = s.trim().parse().unwrap();
    println!("{}", n + 1);
}
