fn main() {
    let a = "Hal".to_string();
    let b = a.clone();
    let c = b;
    println!("{} {}", a, c);
    let d = a + "lo";
    println!("{}", d);
    let e = d;
    println!("{}", d);
}
