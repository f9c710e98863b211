fn main() {
    println!("a");
    break;
}
