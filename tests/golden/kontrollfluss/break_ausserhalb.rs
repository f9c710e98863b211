fn main() {
    println!("vorher");
    break;
}
