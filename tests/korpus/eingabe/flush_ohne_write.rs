use std::io;

fn main() {
    print!("Zahl: ");
    io::stdout().flush().unwrap();
    let mut s = String::new();
    io::stdin().read_line(&mut s).unwrap();
    println!("{}", s.trim());
}
