fn main() {
    if a { 1 } else { 2 } = 3;
}
