fn main() {
    let mut eingabe = String::new();
    io::stdin().read_line(&mut eingabe).unwrap();
    println!("{}", eingabe.trim());
}
