fn main() {
    let mut v = vec![1, 2];
    v.push(3);
    v.pop();
    println!("{:?} {} {}", v, v.len(), v.is_empty());
    v.swap(0, 1);
    println!("{:?}", v);
    v.clear();
    println!("{:?} {}", v, v.is_empty());
    let w = vec![1, 2, 3];
    let summe: i32 = w.iter().sum();
    let kommasumme: f64 = vec![1.5, 2.5].iter().sum();
    println!("{} {}", summe, kommasumme);
    let mut geteilt = w.to_vec();
    geteilt.push(9);
    println!("{:?} {:?}", w, geteilt);
    let mut s = String::from("ä");
    s.push_str("b");
    s.push_str(&String::from("c"));
    println!("{} {} {}", s, s.len(), s.is_empty());
    s.clear();
    println!("[{}] {}", s, s.is_empty());
}
