fn main() {
    let v: Vec<i32> = Vec::new();
    println!("vorher");
    let x = v.first().unwrap();
    println!("{}", x);
}
