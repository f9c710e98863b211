fn main() {
    let n = std::;
}
