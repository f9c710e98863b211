fn main() {
    if true {
        return 5;
    }
    println!("nie");
}
