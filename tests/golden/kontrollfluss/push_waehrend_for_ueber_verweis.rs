fn main() {
    let mut v = vec![1, 2, 3];
    let mut summe = 0;
    for x in &v {
        if *x < 3 { v.push(*x + 10); }
        summe += x;
    }
    println!("{} {:?}", summe, v);
}
