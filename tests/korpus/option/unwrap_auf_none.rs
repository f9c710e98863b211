fn main() {
    let v: Vec<i32> = Vec::new();
    let erstes = v.first();
    println!("vorher");
    let x = erstes.unwrap();
    println!("{}", x);
}
