fn main() {
    let mut x: i32 = -5;
    let m = &mut x;
    let y = x.abs();
    *m += y;
}
