fn main() {
    let mut v = vec![5, 6];
    let m = &mut v;
    m.push(7);
    println!("{}", v.len());
}
