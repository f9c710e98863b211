fn main() {
    let a = String::from("a");
    let mut r = &a;
    if a.len() > 0 {
        let b = String::from("b");
        r = &b;
        println!("{}", r);
    }
    println!("{}", r);
}
