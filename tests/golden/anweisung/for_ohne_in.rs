fn main() {
    for i 0..10 {}
}
