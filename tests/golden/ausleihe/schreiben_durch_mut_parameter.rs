struct P { x: i64, y: f64 }
fn f(v: &mut Vec<i64>, p: &mut P, q: &mut Vec<P>) {
    v[0] += 5;
    v[1] = v[0] * 2;
    p.x = 3;
    p.y *= 1.5;
    q[0].x += 1;
    q[0].y = -q[0].y;
}
fn main() {
    let mut v = vec![1, 2];
    let mut p = P { x: 0, y: 2.0 };
    let mut q = vec![P { x: 10, y: 0.5 }];
    f(&mut v, &mut p, &mut q);
    let mut z = vec![vec![1, 2], vec![3]];
    z[1][0] += 4;
    let mut s = vec![String::from("a")];
    s[0] = String::from("b");
    println!("{:?} {:?} {:?} {:?} {:?}", v, p, q, z, s);
}
