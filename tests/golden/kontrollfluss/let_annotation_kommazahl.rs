fn main() {
    let n: usize = 2.5;
}
