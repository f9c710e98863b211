fn main() {
    println!("{:x}", 255);
    println!("{:x}", 2.5);
}
