fn main() {
    for c in 5 { }
}
