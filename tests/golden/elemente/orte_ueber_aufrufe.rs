// Packed elements as places whose index or reference comes from a call:
// written, combined with op=, and overflowing in their own type.
fn stelle(i: usize) -> usize {
    i + 1
}
fn erstes(v: &mut Vec<f64>) -> &mut f64 {
    &mut v[0]
}
fn main() {
    let mut v = vec![1.0, 2.0, 3.0];
    v[stelle(0)] = 7.5;
    v[stelle(1)] += 0.5;
    *erstes(&mut v) += 10.0;
    let mut b = vec![false; 3];
    b[stelle(0)] = true;
    let mut g = vec![vec![1, 2], vec![3, 4]];
    g[stelle(0)][stelle(0) - 1] *= 5;
    let r = &mut g[0];
    r[stelle(0)] -= 2;
    let mut c = vec!['x'; 2];
    c[stelle(0)] = 'y';
    println!("{:?} {:?} {:?} {:?}", v, b, g, c);
    let mut t = vec![0u8; 2];
    t[stelle(0)] += 255;
    t[stelle(0)] += 1;
}
