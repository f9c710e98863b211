fn main() {
    let n = 30;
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
    let mut primzahlen = Vec::new();
    for k in 0..=n {
        if ist_prim[k] {
            primzahlen.push(k);
        }
    }
    println!("{:?}", primzahlen);
    println!("{} Primzahlen bis {}", primzahlen.len(), n);
}
