fn main() {
    println!("{:.1}", vec![1.0]);
    println!("{:.1}", vec![1]);
}
