fn main() {
    let mut x = 5;
    let r1 = &mut x;
    let r2 = &x;
    *r1 += 1;
}
