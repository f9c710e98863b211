fn main() {
    let a = t.0;
}
