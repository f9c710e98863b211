// Sieve of Eratosthenes over vec![true; n].
fn main() {
    let n = 4000000;
    let mut ist_prim = vec![true; n + 1];
    ist_prim[0] = false;
    ist_prim[1] = false;
    let mut i = 2;
    while i * i <= n {
        if ist_prim[i] {
            let mut j = i * i;
            while j <= n {
                ist_prim[j] = false;
                j += i;
            }
        }
        i += 1;
    }
    let mut anzahl = 0;
    for k in 0..n + 1 {
        if ist_prim[k] {
            anzahl += 1;
        }
    }
    println!("{} Primzahlen bis {}", anzahl, n);
}
