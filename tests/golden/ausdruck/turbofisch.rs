fn main() {
    let v = Vec::<i64>::new();
    println!("{:?} {}", v, v.len());
}
