// Integers of every width keep their values and their order in a Vec, at
// the edges of each type too.
fn main() {
    let mut a: Vec<i8> = vec![-128, 127, -1];
    a.push(0);
    a.sort();
    let mut b: Vec<u16> = Vec::new();
    b.push(65535);
    b.insert(0, 1);
    b[1] -= 5;
    let mut c = vec![0; 4];
    c[1] = 2147483647;
    c[2] = -2147483648;
    c[3] = c[1] / 2;
    let mut d: Vec<u32> = vec![4294967295, 0, 7];
    d.sort();
    let e: Vec<i16> = vec![-32768, 32767];
    let f: Vec<u8> = vec![255; 3];
    let mut g: Vec<usize> = vec![usize::MAX];
    g.push(3);
    let mut summe: i64 = 0;
    for x in &a {
        summe += *x as i64;
    }
    println!("{:?} {:?} {:?} {:?} {:?} {:?} {:?} {}", a, b, c, d, e, f, g, summe);
    println!("{} {}", d[2] as u64 + 1, f[0] as i8);
}
