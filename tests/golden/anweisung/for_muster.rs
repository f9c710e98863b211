fn main() {
    for (i, x) in v {}
}
