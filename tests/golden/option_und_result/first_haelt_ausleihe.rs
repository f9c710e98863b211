fn main() {
    let mut v = vec![1, 2];
    let erstes = v.first();
    v.push(3);
    println!("{:?}", erstes);
}
