fn main() {
    for i in 0..3 { i = 5; }
}
