fn verdopple(z: &mut i64) {
    *z = *z * 2;
}

fn main() {
    let mut v = vec![1, 2, 3];
    let r = &mut v[1];
    *r = 20;
    println!("{:?}", v);
    verdopple(&mut v[2]);
    println!("{:?}", v);
}
