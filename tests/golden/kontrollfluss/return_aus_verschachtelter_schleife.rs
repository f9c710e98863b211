fn finde(v: &Vec<i64>, ziel: i64) -> i64 {
    let mut i = 0;
    while i < v.len() {
        for k in 0..3 {
            if v[i] == ziel + k {
                return i * 10 + k;
            }
        }
        i += 1;
    }
    -1
}

fn main() {
    let v = vec![4, 8, 15, 16, 23, 42];
    println!("{} {} {}", finde(&v, 15), finde(&v, 21), finde(&v, 100));
}
