// Typischer Fehler: eine Liste aendern, waehrend eine Referenz darauf lebt.
fn main() {
    let mut zahlen = vec![3, 1, 2];
    let erste = &zahlen;
    println!("{:?}", erste);
    zahlen = vec![9];
    println!("{:?}", erste);
}
