fn main() {
    let r = 1..;
}
