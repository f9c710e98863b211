// Loops that only compute, inside functions that also print or hold other
// values: the variables they assign are seen afterwards.
fn primzahlen(grenze: i64) -> i64 {
    let mut anzahl = 0;
    let mut n = 1;
    while n < grenze {
        n += 1;
        let mut prim = true;
        let mut t = 2;
        while t * t <= n {
            if n % t == 0 {
                prim = false;
                break;
            }
            t += 1;
        }
        if !prim {
            continue;
        }
        anzahl += 1;
    }
    println!("{} Primzahlen unter {}", anzahl, grenze);
    anzahl
}

fn erste_ueber(v: &Vec<i64>, grenze: i64) -> i64 {
    let mut summe = 0;
    let mut i = 0;
    loop {
        summe += i * i;
        if summe > grenze {
            return i;
        }
        i += 1;
    }
    v.len() as i64
}

fn main() {
    let name = String::from("Summe");
    let mut summe = 0.0;
    let mut k = 0;
    for i in 0..10 {
        let x = i as f64 / 2.0;
        summe += x * x;
        k = i;
    }
    println!("{} {} {}", name, summe, k);
    let v = vec![1, 2, 3];
    println!("{}", erste_ueber(&v, 100));
    println!("{}", primzahlen(50));
    let mut zaehler = 0;
    for _ in 0..3 {
        zaehler += 1;
        println!("Runde {}", zaehler);
    }
}
