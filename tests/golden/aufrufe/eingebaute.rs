fn main() {
    let s = String::from("Hallo");
    let t = String::from(s.as_str());
    let u = String::from(&s);
    let l = String::new();
    let v: Vec<i64> = Vec::with_capacity(gibtsnicht);
    let w: Vec<i64> = Vec::new();
    println!("{} {} {} [{}] {:?} {:?}", s, t, u, l, v, w);
    let mut a = 1;
    let mut b = 2;
    std::mem::swap(&mut a, &mut b);
    mem::swap(&mut a, &mut b);
    swap(&mut a, &mut b);
    println!("{} {}", a, b);
    let mut x = String::from("x");
    let mut y = String::from("y");
    std::mem::swap(&mut x, &mut y);
    println!("{} {}", x, y);
}
