fn main() {
    let mut n = 0;
    let r = &n;
    while n < 3 {
        n += 1;
    }
    println!("{} {}", n, r);
}
