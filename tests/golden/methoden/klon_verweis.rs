fn main() {
    let v = vec![1];
    let r = &v;
    let mut k = r.clone();
    k.push(2);
    println!("{:?} {:?}", v, k);
    let t = 5.to_string() + &2.5.to_string() + &true.to_string() + &format!("{:?}", vec![1, 2]);
    println!("{}", t);
}
