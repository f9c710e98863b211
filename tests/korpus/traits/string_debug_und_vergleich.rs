fn main() {
    let a = String::from("Hallo");
    let b = String::from("Hal");
    println!("{:?} {}", a, a == b);
    println!("{} {:?}", 2.5, 2.0);
}
