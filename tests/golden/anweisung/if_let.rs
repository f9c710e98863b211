fn main() {
    if let Some(x) = y {}
}
