fn main() {
    match n {
        1 => 2,
