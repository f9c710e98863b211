// Trial division with `continue` and `break`.
fn main() {
    let grenze = 300000;
    let mut anzahl = 0;
    let mut letzte = 0;
    let mut n = 1;
    while n < grenze {
        n += 1;
        if n > 2 && n % 2 == 0 {
            continue;
        }
        let mut prim = true;
        let mut t = 3;
        while t * t <= n {
            if n % t == 0 {
                prim = false;
                break;
            }
            t += 2;
        }
        if !prim {
            continue;
        }
        anzahl += 1;
        letzte = n;
    }
    println!("{} Primzahlen, die groesste ist {}", anzahl, letzte);
}
