fn main() {
    let mut v = vec![3, 1, 4];
    let mut bester = &v[0];
    for x in &v {
        if *x > *bester {
            bester = x;
        }
    }
    v.push(1);
    println!("{}", bester);
}
