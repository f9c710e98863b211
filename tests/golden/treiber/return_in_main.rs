fn main() {
    println!("vorher");
    return;
    println!("nie");
}
