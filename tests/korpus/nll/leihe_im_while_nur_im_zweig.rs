fn main() {
    let mut v = vec![1, 2, 3];
    let mut i = 0;
    while i < v.len() {
        let x = &v[i];
        if *x == 2 {
            v.push(9);
        }
        i += 1;
    }
    println!("{:?}", v);
}
