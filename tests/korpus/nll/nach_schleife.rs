fn main() {
    let mut zahlen = vec![1, 2, 3];
    let r = &zahlen;
    let mut summe = 0;
    for i in 0..r.len() {
        summe += r[i];
    }
    zahlen.push(summe);
    println!("{:?}", zahlen);
}
