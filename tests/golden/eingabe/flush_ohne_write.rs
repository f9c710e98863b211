use std::io;

fn main() {
    print!("Zahl: ");
    io::stdout().flush().unwrap();
}
