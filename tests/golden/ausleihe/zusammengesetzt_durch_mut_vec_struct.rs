struct Teilchen {
    x: f64,
    v: f64,
}

fn schritt(t: &mut Vec<Teilchen>, dt: f64) {
    let mut i = 0;
    while i < t.len() {
        t[i].x += t[i].v * dt;
        t[i].v -= 9.81 * dt * 0.5;
        i += 1;
    }
}

fn main() {
    let mut t = vec![Teilchen { x: 0.0, v: 2.0 }, Teilchen { x: 1.0, v: -1.0 }];
    let mut n = 0;
    while n < 4 {
        schritt(&mut t, 0.5);
        n += 1;
    }
    println!("{:.3} {:.3}", t[0].x, t[0].v);
    println!("{:.3} {:.3}", t[1].x, t[1].v);
}
