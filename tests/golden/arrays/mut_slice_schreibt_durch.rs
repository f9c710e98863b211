// rustc: ok -- a write through a `&mut` slice shows in the Vec as soon as
// the slice is no longer used, also while its variable is still in scope.
fn null_setzen(s: &mut [i32]) {
    s[0] = 0;
}

fn main() {
    let mut v = vec![1, 2, 3, 4];
    let s = &mut v[1..];
    s[0] = 100;
    s[2] += 5;
    println!("{:?}", v);
    let t = &mut v[..2];
    null_setzen(t);
    println!("{:?}", v);
    let mut w = vec![1.5, 2.5, 3.5];
    let u = &mut w[1..];
    u[1] *= 2.0;
    println!("{:?}", w);
    weiter();
}

// Changed by methods, through iter_mut, and as a slice of a slice.
fn weiter() {
    let mut v = vec![3, 1, 2, 5];
    let s = &mut v[..3];
    s.sort();
    println!("{:?}", v);
    let t = &mut v[1..3];
    for x in t.iter_mut() {
        *x *= 10;
    }
    t.swap(0, 1);
    println!("{:?}", v);
    let mut w = vec![5, 6, 7];
    let a = &mut w[..];
    a[0] = 0;
    let b = &mut a[1..];
    b[0] = 60;
    println!("{:?}", w);
}
