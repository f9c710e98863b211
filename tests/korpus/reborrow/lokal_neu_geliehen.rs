fn main() {
    let mut x = 0;
    let r = &mut x;
    let s = &mut *r;
    *s += 1;
    *r += 1;
    println!("{}", x);
}
