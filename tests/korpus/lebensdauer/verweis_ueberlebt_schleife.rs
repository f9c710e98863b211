fn main() {
    let leer = String::new();
    let mut laengster = &leer;
    for _ in 0..3 {
        let s = String::from("lang");
        laengster = &s;
    }
    println!("{}", laengster);
}
