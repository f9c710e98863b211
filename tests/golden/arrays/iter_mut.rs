fn verdoppeln(werte: &mut [i32]) {
    for w in werte.iter_mut() {
        *w *= 2;
    }
}

fn main() {
    let mut v = vec![1, 2, 3, 4];
    verdoppeln(&mut v);
    for x in v.iter_mut() {
        *x += 1;
    }
    let mut a = [5, 6, 7];
    verdoppeln(&mut a[1..]);
    let r = &mut a;
    for y in r.iter_mut() {
        *y += 100;
    }
    println!("{:?} {:?}", v, a);
}
