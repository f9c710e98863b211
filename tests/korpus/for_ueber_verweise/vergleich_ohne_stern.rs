fn main() {
    let v = vec![1, 5, 3];
    for x in &v {
        if x > 2 {
            println!("{}", x);
        }
    }
}
