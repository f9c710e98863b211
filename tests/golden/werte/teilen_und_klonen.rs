struct S { daten: Vec<i64>, name: String }
fn main() {
    let s = S { daten: vec![1, 2], name: String::from("s") };
    let mut v = s.daten;
    v.push(3);
    println!("{:?} {:?}", v, s.daten);
    let a = vec![vec![1], vec![2]];
    let mut b = a.clone();
    b.push(vec![9]);
    let mut innen = b[0].clone();
    innen.push(7);
    println!("{:?} {:?} {:?}", a, b, innen);
    let p = S { daten: vec![5], name: String::from("p") };
    let mut q = p.clone();
    q.daten.push(6);
    println!("{:?} | {:?}", p, q);
}
