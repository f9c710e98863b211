fn main() {
    let n = x as;
}
