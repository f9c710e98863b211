fn main() {
    let mut v = vec![0];
    for i in 0..10002 { v = vec![v]; }
    println!("gebaut");
    let k = v.clone();
}
