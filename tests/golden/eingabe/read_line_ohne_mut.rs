use std::io;

fn main() {
    let eingabe = String::new();
    io::stdin().read_line(&mut eingabe).unwrap();
    println!("{}", eingabe);
}
