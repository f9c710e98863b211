fn main() {
    let mut v = vec![1];
    println!("{:?}", v.pop());
    println!("{:?}", v.pop());
    let summe = v.pop().unwrap_or(0) + 10;
    println!("{}", summe);
    v.pop().unwrap();
}
