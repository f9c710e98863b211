fn main() {
    let n: f64 = 9.0;
    let x: f64 = -2.5;
    let b: i32 = 2;
    println!("{} {} {}", n.sqrt(), x.round(), b.pow(10));
    println!("{} {}", b.max(7), b.min(7));
    let s = String::from("äb");
    let mut t = s.clone();
    t.push_str("cd");
    t.push('!');
    println!("{} {} {} {}", s.len(), t, t.len(), t.is_empty());
    let mut v = vec![1, 2];
    v.pop();
    v.pop();
    v.pop();
    println!("{:?} {}", v, v.len());
}
