struct Leer;
fn main() {}
