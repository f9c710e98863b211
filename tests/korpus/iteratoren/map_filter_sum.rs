fn main() {
    let v = vec![1, 2, 3, 4, 5, 6];
    let summe: i32 = v.iter().sum();
    let quadrate: Vec<i32> = v.iter().map(|x| x * x).collect();
    let gerade: Vec<&i32> = v.iter().filter(|x| *x % 2 == 0).collect();
    let produkt: i64 = (1..=10).product();
    println!("{} {:?} {:?} {}", summe, quadrate, gerade, produkt);
    let n = v.iter().filter(|&&x| x > 2).count();
    let s: i32 = v.iter().map(|x| x * 10).filter(|x| x % 20 == 0).sum();
    println!("{} {}", n, s);
}
