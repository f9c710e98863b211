fn main() {
    let mut a = 1;
    let mut v = Vec::new();
    v.push(&a);
    println!("{}", v.len());
    a += 1;
    println!("{}", a);
}
