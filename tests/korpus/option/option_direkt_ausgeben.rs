fn main() {
    let name: Option<&str> = Some("Ida");
    println!("Hallo {}", name);
}
