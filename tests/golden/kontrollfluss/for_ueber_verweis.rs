// `for x in &mut v` hands out a `&mut` to each element; `for x in &v` a `&`
// that reads the element, also in arithmetic, comparisons and methods.
// `&mut *r` borrows the very place r points to again.
fn main() {
    let mut v: Vec<i64> = vec![1, 2, 3];
    for x in &mut v {
        *x += 50;
    }
    println!("{:?}", v);
    let mut summe = 0;
    for x in &v {
        if *x > 51 {
            summe += *x * 2;
        }
        summe += x * 10 + x.abs();
    }
    println!("{}", summe);
    let mut zeilen = vec![vec![1, 2], vec![5]];
    for zeile in &mut zeilen {
        zeile.push(9);
        for p in zeile {
            *p = *p * 2;
        }
    }
    println!("{:?}", zeilen);
    let mut n = 5;
    let r = &mut n;
    let q = &mut *r;
    *q += 1;
    println!("{}", n);
    let mut w = vec![4, 5];
    let e = &mut w[1];
    let f = &mut *e;
    *f *= 3;
    println!("{:?}", w);
}
