fn main() {
    let mut x = 5;
    let r1 = &x;
    let r2 = &x;
    println!("{} {}", r1, r2);
    let r3 = &mut x;
}
