fn summe_und_anzahl<T: Copy + std::ops::Add<Output = T>>(v: &[T], null: T) -> (T, usize) {
    let mut s = null;
    for &x in v {
        s = s + x;
    }
    (s, v.len())
}

fn main() {
    println!("{:?}", summe_und_anzahl(&[1, 2, 3], 0));
    println!("{:?}", summe_und_anzahl(&[0.5, 0.25], 0.0));
    println!("{:?}", summe_und_anzahl::<i64>(&[], 0));
}
