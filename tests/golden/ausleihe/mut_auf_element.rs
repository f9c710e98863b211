struct P { x: i64, y: i64 }
struct W { p: P, v: Vec<P> }
fn erhoehe(z: &mut i64) { *z += 1; }
fn main() {
    let mut v = vec![1, 2, 3];
    erhoehe(&mut v[0]);
    let r = &mut v[2];
    *r = 9;
    println!("{:?}", v);
    let mut p = P { x: 1, y: 2 };
    std::mem::swap(&mut p.x, &mut p.y);
    erhoehe(&mut p.y);
    println!("{:?}", p);
    let mut w = W { p: P { x: 0, y: 0 }, v: vec![P { x: 5, y: 6 }] };
    erhoehe(&mut w.v[0].y);
    erhoehe(&mut w.p.x);
    v.swap(0, 1);
    println!("{:?} {:?}", w, v);
}
