fn main() {
    println!("Start");
    let s = String::from("a");
    let t = s;
    println!("{}", t);
    println!("{}", s);
}
