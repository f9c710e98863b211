fn main() {
    let mut v = vec![1];
    let mut erster = &v[0];
    for i in 0..3 {
        println!("{}", erster);
        erster = &v[0];
        v.push(i);
    }
}
