// A Vec of structs updated through &mut.
struct Teilchen {
    x: f64,
    v: f64,
    stoesse: i64,
}

fn schritt(t: &mut Vec<Teilchen>, dt: f64) {
    for i in 0..t.len() {
        t[i].x += t[i].v * dt;
        if t[i].x < 0.0 || t[i].x > 100.0 {
            t[i].v = -t[i].v;
            t[i].stoesse += 1;
        }
    }
}

fn main() {
    let mut teilchen = Vec::new();
    for i in 0..1000 {
        teilchen.push(Teilchen { x: (i % 100) as f64, v: (i % 7) as f64 - 3.0, stoesse: 0 });
    }
    for _ in 0..10000 {
        schritt(&mut teilchen, 0.5);
    }
    let mut summe = 0;
    let mut ort = 0.0;
    for t in &teilchen {
        summe += t.stoesse;
        ort += t.x;
    }
    println!("{} Stoesse, mittlerer Ort {:.3}", summe, ort / teilchen.len() as f64);
}
