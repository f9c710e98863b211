fn main() {
    let v = vec![10, 20];
    let summe = v.get(0) + 1;
    println!("{}", summe);
}
