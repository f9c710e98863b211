use std::fmt;

struct Punkt {
    x: f64,
    y: f64,
}

fn abstand(p: &Punkt, mut q: Punkt, v: &mut Vec<Vec<i64>>,) -> f64 {
    q.x = q.x - p.x;
    return q.x;
}

fn leer() -> () {
    if true { return }
}

fn main() {
    let mut i: i64 = 0;
    while i < 3 { i += 1; }
    loop { break; }
    for k in 0..3 { continue; }
    let n = match i { 1 | 2 => 10, 3 => { 30 } _ => 0, };
    if n > 0 { } else if n < 0 { } else { }
}
