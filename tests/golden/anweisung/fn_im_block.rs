fn main() {
    fn g() {}
}
