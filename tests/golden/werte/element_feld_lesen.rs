// `v[i].feld` read the ways learners write it: a variable or literal index,
// directly and through references.
struct P {
    x: i64,
    y: f64,
}

fn summe(v: &Vec<P>) -> i64 {
    let mut s = 0;
    for i in 0..v.len() {
        s += v[i].x;
    }
    s
}

fn verschiebe(v: &mut Vec<P>, d: f64) {
    for i in 0..v.len() {
        v[i].y += d;
        if v[i].y > 2.0 || v[i].x < 0 {
            v[i].x = -v[i].x;
        }
    }
}

fn main() {
    let mut v = Vec::new();
    v.push(P { x: 1, y: 0.5 });
    v.push(P { x: -2, y: 1.5 });
    let i = 1;
    println!("{} {} {}", v[0].x, v[i].y, summe(&v));
    verschiebe(&mut v, 1.0);
    println!("{} {} {} {}", v[0].x, v[0].y, v[1].x, v[1].y);
    let w = v;
    println!("{}", w[1].x + w[0].x);
    println!("{}", w[2].x);
}
