use std::io;

fn main() {
    let mut eingabe = String::new();
    io::stdin().read_line(eingabe).unwrap();
    println!("{}", eingabe);
}
