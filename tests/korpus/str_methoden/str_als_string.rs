fn main() {
    let name: String = "Bea";
    println!("{}", name);
}
