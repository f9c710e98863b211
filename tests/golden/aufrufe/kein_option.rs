fn main() {
    let x = Some(1);
}
