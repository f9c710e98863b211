fn main() {
    let x = v[1;
}
