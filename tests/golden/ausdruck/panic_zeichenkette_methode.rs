fn main() {
    panic!("a".len());
}
