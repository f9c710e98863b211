fn main() {
    let x = String::new();
    if x { }
}
