fn main() {
    let mut v = vec![1];
    if v.len() > 5 {
        let r = &mut v;
        v.push(1);
        r.push(2);
    }
    println!("{:?}", v);
}
