fn main() {
    let größe = 1;
}
