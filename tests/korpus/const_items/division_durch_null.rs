const TEILER: i32 = 0;
const ERGEBNIS: i32 = 10 / TEILER;

fn main() {
    println!("{}", ERGEBNIS);
}
