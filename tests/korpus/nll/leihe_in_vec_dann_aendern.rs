fn main() {
    let mut a = 1;
    let mut v = Vec::new();
    v.push(&a);
    a += 1;
    println!("{}", v.len());
}
