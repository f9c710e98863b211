fn main() {
    let primzahlen = [2, 3, 5, 7, 11];
    let nullen = [0.0; 4];
    let mut tage = ["Mo"; 3];
    tage[2] = "Mi";
    println!("{} {} {}", primzahlen.len(), primzahlen[0], primzahlen[4]);
    println!("{:?} {:?} {:?}", primzahlen, nullen, tage);
    let mut summe = 0;
    for p in primzahlen {
        summe += p;
    }
    for p in &primzahlen {
        summe += *p;
    }
    println!("{}", summe);
    let gitter = [[0u8; 3]; 2];
    println!("{:?} {}", gitter, gitter[1].len());
}
