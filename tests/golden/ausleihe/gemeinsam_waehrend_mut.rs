fn main() {
    let mut x = 5;
    let r1 = &mut x;
    *r1 += 1;
    let r2 = &x;
    *r1 += 1;
}
