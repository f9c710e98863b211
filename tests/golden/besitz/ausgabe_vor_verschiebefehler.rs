fn main() {
    println!("Das steht vor dem Fehler.");
    let s = String::from("Brot");
    let t = s;
    println!("{} {}", s, t);
}
