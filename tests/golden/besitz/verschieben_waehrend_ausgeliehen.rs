fn main() {
    let v = vec![1];
    let r = &v;
    let w = v;
    println!("{}", r.len());
}
