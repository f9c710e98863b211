fn main() {
    let mut a = vec![1];
    let b = &mut a;
    b.push(2);
    let c = &a;
    b.push(3);
    println!("{:?}", c);
}
