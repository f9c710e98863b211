fn suche(v: &Vec<i64>, z: i64) -> i64 {
    let mut i = 0;
    while i < v.len() {
        for k in 0..1 { if v[i] == z { return i; } }
        i += 1;
    }
    -1
}
fn main() {
    let v = vec![4, 8, 15];
    println!("{} {}", suche(&v, 15), suche(&v, 3));
}
