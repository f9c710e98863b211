fn sortiere(v: &mut Vec<i64>) {
    let n = v.len();
    for i in 0..n {
        for j in 0..n - 1 - i {
            if v[j] > v[j + 1] {
                v.swap(j, j + 1);
            }
        }
    }
}

fn main() {
    let mut zahlen = vec![5, 3, 8, 1, 9, 2];
    sortiere(&mut zahlen);
    println!("{:?}", zahlen);
    let summe: i64 = zahlen.iter().sum();
    println!("Summe {}, Anzahl {}", summe, zahlen.len());
    let mut a = String::from("links");
    let mut b = String::from("rechts");
    std::mem::swap(&mut a, &mut b);
    println!("{} {}", a, b);
}
