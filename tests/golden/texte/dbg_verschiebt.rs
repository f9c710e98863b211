fn main() {
    let s = String::from("a");
    let t = dbg!(s);
    println!("{} {}", s, t);
}
