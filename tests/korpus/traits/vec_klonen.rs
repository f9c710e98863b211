fn main() {
    let a = vec![String::from("x")];
    let mut b = a.clone();
    b.push(String::from("y"));
    println!("{} {}", a.len(), b.len());
}
