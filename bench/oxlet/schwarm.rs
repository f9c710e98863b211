// A swarm of points in a box: 2-D motion under gravity and air drag, counting wall hits.
struct Punkt {
    x: f64,
    y: f64,
    vx: f64,
    vy: f64,
    treffer: i64,
}

// Reflects one coordinate at the walls 0 and grenze, losing a tenth of the speed; 1 on a hit.
fn abprallen(ort: &mut f64, tempo: &mut f64, grenze: f64) -> i64 {
    if *ort < 0.0 {
        *ort = -*ort;
    } else if *ort > grenze {
        *ort = 2.0 * grenze - *ort;
    } else {
        return 0;
    }
    *tempo = -0.9 * *tempo;
    1
}

fn bewegen(schwarm: &mut Vec<Punkt>, dt: f64, breite: f64, hoehe: f64) {
    let g = 9.81;
    let reibung = 0.05;
    for i in 0..schwarm.len() {
        let p = &mut schwarm[i];
        p.vx -= reibung * p.vx * dt;
        p.vy -= (g + reibung * p.vy) * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.treffer += abprallen(&mut p.x, &mut p.vx, breite);
        p.treffer += abprallen(&mut p.y, &mut p.vy, hoehe);
    }
}

fn energie(schwarm: &Vec<Punkt>) -> f64 {
    let mut summe = 0.0;
    for p in schwarm {
        summe += 0.5 * (p.vx * p.vx + p.vy * p.vy) + 9.81 * p.y;
    }
    summe / schwarm.len() as f64
}

fn main() {
    let breite = 20.0;
    let hoehe = 10.0;
    // Start values from a small linear congruential generator.
    let mut zufall: i64 = 12345;
    let mut schwarm = Vec::new();
    for _ in 0..800 {
        let mut werte = Vec::new();
        for _ in 0..4 {
            zufall = (zufall * 1103515245 + 12345) % 2147483648;
            werte.push(zufall as f64 / 2147483648.0);
        }
        schwarm.push(Punkt {
            x: werte[0] * breite,
            y: werte[1] * hoehe,
            vx: 20.0 * werte[2] - 10.0,
            vy: 20.0 * werte[3] - 10.0,
            treffer: 0,
        });
    }
    println!("Start: mittlere Energie {:.6}", energie(&schwarm));
    let dt = 0.001;
    for runde in 1..11 {
        for _ in 0..400 {
            bewegen(&mut schwarm, dt, breite, hoehe);
        }
        let mut treffer = 0;
        for p in &schwarm {
            treffer += p.treffer;
        }
        println!(
            "t = {:.1}: {} Wandtreffer, mittlere Energie {:.6}, erster Punkt ({:.4}, {:.4})",
            runde as f64 * 400.0 * dt,
            treffer,
            energie(&schwarm),
            schwarm[0].x,
            schwarm[0].y
        );
    }
}
