fn verdoppeln(v: &mut Vec<i64>) {
    for i in 0..v.len() {
        v[i] *= 2;
    }
}

fn main() {
    let mut v = vec![1, 2, 3];
    let r = &mut v;
    verdoppeln(&mut *r);
    verdoppeln(r);
    println!("{:?}", v);
}
