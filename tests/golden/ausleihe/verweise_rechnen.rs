// `*r` in arithmetic, whatever the reference points to, and references
// kept beyond the pass of a `for` over `&v`.
struct Punkt {
    x: f64,
    n: i64,
}

fn verdoppeln(ort: &mut f64, zaehler: &mut i64) -> f64 {
    *ort = *ort * 2.0;
    *zaehler += 1;
    *ort + 0.5
}

fn main() {
    let a = 7;
    let r = &a;
    let rr = &r;
    println!("{} {} {}", *r + 1, **rr * 3, *r - **rr);

    let mut v = vec![1, 2, 3];
    let e = &mut v[1];
    *e = *e * 10 + 1;
    println!("{} {:?}", *e % 4, v);

    let t = &(a * 2);
    println!("{}", *t / 3);

    let mut p = Punkt { x: 1.25, n: 0 };
    let y = verdoppeln(&mut p.x, &mut p.n);
    println!("{} {} {}", y, p.x, p.n);

    let w = vec![10, 20, 30];
    let mut behalten = Vec::new();
    let mut summe = 0;
    for z in &w {
        let kopie = z;
        summe += *kopie * 2;
        behalten.push(z);
    }
    println!("{} {} {} {}", summe, *behalten[0] + 1, *behalten[1] + 1, *behalten[2] + 1);
}
