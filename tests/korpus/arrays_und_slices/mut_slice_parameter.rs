fn verdoppeln(werte: &mut [i32]) {
    for w in werte.iter_mut() {
        *w *= 2;
    }
}

fn nullen(werte: &mut [i32]) {
    for i in 0..werte.len() {
        werte[i] = 0;
    }
}

fn main() {
    let mut v = vec![1, 2, 3, 4];
    verdoppeln(&mut v);
    nullen(&mut v[..1]);
    let mut a = [5, 6, 7];
    verdoppeln(&mut a[1..]);
    println!("{:?} {:?}", v, a);
}
