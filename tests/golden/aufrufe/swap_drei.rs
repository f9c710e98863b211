fn main() {
    let mut a = 1;
    swap(&mut a);
}
