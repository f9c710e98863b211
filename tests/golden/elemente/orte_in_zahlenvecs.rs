// Elements of Vecs of numbers and bools as places: through `&mut` in a
// loop, through a reference held in a variable, swapped, grown and shrunk.
fn verdoppeln(v: &mut Vec<f64>) {
    for x in v {
        *x *= 2.0;
    }
}

fn erhoehen(n: &mut i64) {
    *n += 1;
}

fn main() {
    let mut v = vec![1.5, 2.0, 3.25];
    for x in &mut v {
        *x *= 2.0;
    }
    println!("{:?}", v);

    let mut z: Vec<i64> = vec![10, 20, 30, 40];
    let r = &mut z[2];
    *r += 1;
    erhoehen(&mut z[0]);
    z[3] -= 50;
    println!("{:?} {}", z, z[2] + z[3]);

    let mut a = vec![1.0, 2.0];
    let mut b = vec![7.0, 8.0, 9.0];
    std::mem::swap(&mut a, &mut b);
    std::mem::swap(&mut a[0], &mut b[1]);
    a.swap(1, 2);
    println!("{:?} {:?} {} {}", a, b, a.len(), b.len());

    let mut wachsend: Vec<u64> = Vec::new();
    for i in 0..100 {
        wachsend.push(i * i);
    }
    wachsend.push(12345678901234567);
    let letztes = wachsend.pop().unwrap();
    println!("{} {} {}", wachsend.len(), wachsend[99], letztes);

    let mut leer: Vec<bool> = Vec::new();
    println!("{:?} {} {}", leer, leer.len(), leer.is_empty());
    leer.push(true);
    leer.insert(0, false);
    leer.push(true);
    let weg = leer.remove(1);
    println!("{:?} {}", leer, weg);
    leer.truncate(1);
    leer.clear();
    println!("{:?}", leer);

    let mut gitter = vec![vec![0.0; 3]; 2];
    gitter[1][2] = 4.5;
    gitter[0][1] += 1.25;
    let zeile = &mut gitter[1];
    zeile[0] = -1.0;
    zeile.push(9.0);
    let kopie = gitter.clone();
    gitter[0][0] = 100.0;
    println!("{:?}", gitter);
    println!("{:?} {}", kopie, kopie == gitter);

    let mut w = vec![0.5; 4];
    verdoppeln(&mut w);
    let mut s = 0.0;
    for x in w.clone() {
        s += x;
    }
    let bits = vec![true, false, true];
    let mut zaehler = 0;
    for b in &bits {
        if *b {
            zaehler += 1;
        }
    }
    let mut g = vec![3, 1, 2];
    g.sort();
    let summe: i32 = g.iter().sum();
    println!("{:?} {} {} {:?} {} {:#?}", w, s, zaehler, g, summe, bits);
}
