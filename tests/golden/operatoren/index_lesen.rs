fn main() {
    let v = vec![10, 20, 30];
    let r = &v;
    println!("{} {}", v[0], r[2]);
    println!("{}", v[10]);
}
