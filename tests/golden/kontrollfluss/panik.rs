fn main() {
    println!("a");
    panic!("Zahl {}", gibtsnicht);
}
