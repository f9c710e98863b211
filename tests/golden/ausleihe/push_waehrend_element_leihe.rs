fn main() {
    println!("vorher");
    let mut v = vec![1, 2, 3];
    let erstes = &v[0];
    v.push(4);
    println!("{}", erstes);
}
