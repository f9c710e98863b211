fn main() {
    let punkte = 7;
    println!("Du hast {puntke} Punkte");
}
