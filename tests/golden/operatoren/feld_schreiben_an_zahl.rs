fn main() {
    let mut p = 3;
    p.x = 4;
}
