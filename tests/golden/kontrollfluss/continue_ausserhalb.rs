fn weiter() { continue; }
fn main() {
    weiter();
}
