fn main() {
    let v: Vec<i64> = vec![1, 2];
    for x in &v {
        let y: i64 = x;
        println!("{}", y);
    }
}
