fn main() {
    let mut x = 5;
    let r1 = &mut x;
    let r2 = &mut x;
    *r1 += 1;
}
