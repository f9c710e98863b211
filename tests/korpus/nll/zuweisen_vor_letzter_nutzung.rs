fn main() {
    let mut x = 5;
    let r = &x;
    x = 6;
    println!("{}", r);
    println!("{}", x);
}
