fn main() {
    let mut a = 1;
    std::mem::swap(&mut a, 2);
}
