fn main() {
    let r = &&x;
}
