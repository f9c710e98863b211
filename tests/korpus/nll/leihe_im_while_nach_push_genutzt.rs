fn main() {
    let mut v = vec![1, 2, 3];
    let mut i = 0;
    while i < 3 {
        let x = &v[i];
        v.push(9);
        println!("{}", x);
        i += 1;
    }
}
