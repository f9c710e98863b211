// Numeric functions called from functions that print and hold vectors,
// and the other way round.
fn quadrat(x: i64) -> i64 {
    x * x
}

fn quadrate(v: &Vec<i64>) -> Vec<i64> {
    let mut w = Vec::new();
    for i in 0..v.len() {
        w.push(quadrat(v[i]));
    }
    w
}

fn zeige(n: i64) -> i64 {
    println!("zeige {}", n);
    quadrat(n)
}

fn summe_gezeigt(n: i64) -> i64 {
    let mut s = 0;
    for i in 0..n {
        s += zeige(i);
    }
    s
}

fn main() {
    let v = vec![1, 2, 3];
    println!("{:?}", quadrate(&v));
    println!("{}", summe_gezeigt(3));
    let b = true;
    let q = if b { quadrat(-4) } else { 0 };
    println!("{}", q);
}
