fn main() {
    let s = format!("{}", 1);
}
