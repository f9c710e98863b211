fn main() {
    let mut v = vec![1, 2];
    let mut anhaengen = |x| v.push(x);
    println!("{:?}", v);
    anhaengen(3);
}
