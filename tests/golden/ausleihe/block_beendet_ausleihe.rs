fn main() {
    let mut a = 1;
    { let r = &mut a; *r = 5; }
    a = a + 2;
    println!("{}", a);
}
