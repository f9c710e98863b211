fn main() {
    let mut x = 5;
    let m = &mut x;
    if x == 5 {
        *m += 1;
    }
}
