fn main() {
    let x = 1;
    println!("a } b {}", x);
}
