fn main() {
    let s = String::from("5");
    let n = 5;
    if n == s {
        println!("gleich");
    }
}
