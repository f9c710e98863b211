enum Farbe { Rot }
fn main() {}
