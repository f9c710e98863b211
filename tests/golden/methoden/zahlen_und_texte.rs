fn main() {
    let n = 9;
    let x = -2.5;
    let b = 2;
    println!("{} {} {}", n.sqrt(), x.round(), 2.5_f64.round());
    println!("{} {} {} {}", b.powi(10), b.powi(-1), b.max(7), b.min(7));
    let s = String::from("äb");
    let mut t = s.clone();
    t.push_str("cd");
    println!("{} {} {} {}", s.len(), t, t.len(), t.is_empty());
    let mut v = vec![1, 2];
    let p = v.pop();
    let q = v.pop();
    let leer = v.pop();
    println!("{} {} {:?} {:?}", p, q, leer, v);
}
