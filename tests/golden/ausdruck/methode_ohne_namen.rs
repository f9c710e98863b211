fn main() {
    let n = s.();
}
