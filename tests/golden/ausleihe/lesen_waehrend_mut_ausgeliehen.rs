fn main() {
    let mut a = 1;
    let r = &mut a;
    println!("{}", a);
    *r = 5;
    println!("{} {}", a, r);
    *r += 1;
    println!("{}", *r + 1);
}
