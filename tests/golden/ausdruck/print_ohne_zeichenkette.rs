fn main() {
    print!(42);
}
