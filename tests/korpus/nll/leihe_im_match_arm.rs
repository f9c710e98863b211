fn main() {
    let mut v = vec![1, 2, 3];
    let n = match v.len() {
        0 => 0,
        _ => {
            let r = &v[0];
            *r + 1
        }
    };
    v.push(n);
    println!("{:?}", v);
}
