fn main() {
    if a {
        b = 1;
}
