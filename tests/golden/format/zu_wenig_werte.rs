fn main() {
    println!("ok");
    print!("{} {}", 1);
}
