fn main() {
    match n {
        x if x > 0 => 1,
        _ => 0,
    }
}
