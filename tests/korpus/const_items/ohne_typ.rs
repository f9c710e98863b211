const ANZAHL = 5;

fn main() {
    println!("{}", ANZAHL);
}
