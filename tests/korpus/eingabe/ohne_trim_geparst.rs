use std::io;

fn main() {
    let mut zeile = String::new();
    io::stdin().read_line(&mut zeile).unwrap();
    let n: i32 = zeile.parse().unwrap();
    println!("{}", n);
}
