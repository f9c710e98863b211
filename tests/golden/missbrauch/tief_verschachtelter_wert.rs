fn main() {
    let mut v = vec![0];
    for i in 0..5000 {
        v = vec![v];
    }
    let k = v.clone();
    let mut tiefe = 0;
    let mut w = &k;
    while w.len() == 1 && tiefe < 5000 {
        w = &w[0];
        tiefe += 1;
    }
    println!("{} {:?} {}", tiefe, w, format!("{:?}", v).len());
}
