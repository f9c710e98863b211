fn main() {
    let mut x = 1;
    x = 5
}
