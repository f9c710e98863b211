fn f(mut p: (i32, i32)) -> i32 {
    p.0 = 9;
    p.0 + p.1
}
fn main() {
    let a = (1, 2);
    println!("{} {:?}", f(a), a);
    let mut v = vec![(1, 2)];
    let mut t = v[0];
    t.0 = 5;
    v.push(a);
    let mut b = a;
    b.1 = 7;
    println!("{:?} {:?} {:?} {:?}", v, t, a, b);
    let o = Some((1, 1));
    if let Some(mut p) = o {
        p.0 = 3;
        println!("{:?} {:?}", p, o);
    }
    let n: usize = 0;
    println!("{:?} {:?} {:?}", n.checked_sub(1), u64::MAX.checked_add(1), i32::MIN.checked_div(-1));
}
