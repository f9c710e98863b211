fn main() {
    let mut x = 1;
    let m = &mut x;
    println!("{}", x);
    *m += 1;
}
