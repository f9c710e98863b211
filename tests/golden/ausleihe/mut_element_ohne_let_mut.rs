fn main() {
    let v = vec![1, 2, 3];
    println!("vorher");
    let r = &mut v[0];
    *r = 5;
}
