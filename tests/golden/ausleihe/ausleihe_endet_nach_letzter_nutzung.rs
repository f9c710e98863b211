fn main() {
    let mut a = 1;
    let r = &a;
    println!("{}", r);
    a = 2;
}
