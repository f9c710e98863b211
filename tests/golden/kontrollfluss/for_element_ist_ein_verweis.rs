fn main() {
    let v = vec![1];
    for x in &v { println!("{}", x); println!("{}", *x); }
}
