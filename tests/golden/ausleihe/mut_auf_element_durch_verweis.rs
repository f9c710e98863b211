fn erste(v: &mut Vec<i64>) {
    let r = &mut v[0];
    *r = *r * 10;
}
fn main() {
    let mut v = vec![4, 5];
    erste(&mut v);
    let mut zeilen = vec![vec![1, 2], vec![3]];
    let z = &mut zeilen;
    let e = &mut z[1][0];
    *e += 1;
    println!("{:?} {:?}", v, zeilen);
}
