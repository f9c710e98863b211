// A place or borrow taken before a deep call stays valid after it, while
// the frames of the call come and go above the place.
fn tief(n: usize) -> usize {
    if n == 0 {
        return 0;
    }
    let a = n;
    let b = a + 1;
    tief(n - 1) + b - a
}

fn erhoehen(x: &mut i64, n: usize) {
    *x += tief(n) as i64;
}

fn main() {
    let mut v = vec![0; 3];
    v[tief(2)] = tief(6000) as i64;
    let mut x = 1;
    let r = &mut x;
    *r += tief(6000) as i64;
    erhoehen(&mut x, 3000);
    let mut summe = 0;
    for i in 0..v.len() {
        let e = &mut v[i];
        *e += tief(5000) as i64;
        summe += *e;
    }
    let mut w = vec![1, 2];
    w.push(tief(4500) as i64);
    println!("{:?} {} {} {:?}", v, x, summe, w);
}
