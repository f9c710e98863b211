fn main() {
    let v = vec![5, 6, 7];
    let r = &v;
    let n = v.len();
    println!("{} {}", r[0], n);
}
