fn main() {
    let mut v = vec![1, 2];
    v.push(3);
    let x = v.pop();
    println!("{} {:?} {} {}", x, v, v.len(), v.is_empty());
    v.swap(0, 1);
    println!("{:?}", v);
    v.clear();
    let letztes = v.pop();
    println!("{:?} {} {:?}", v, v.is_empty(), letztes);
    let w = vec![1, 2, 3];
    println!("{} {}", w.iter().sum(), vec![1.5, 2.5].iter().sum());
    let mut geteilt = w.to_vec();
    geteilt.push(9);
    println!("{:?}", w);
    let mut s = String::from("ä");
    s.push_str("b");
    s.push_str(&String::from("c"));
    println!("{} {} {}", s, s.len(), s.is_empty());
    s.clear();
    println!("[{}] {}", s, s.is_empty());
}
