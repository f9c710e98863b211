fn main() {
    let s = String::from("Brot");
    let r = &s;
    let t = s;
    println!("{}", r);
    println!("{}", t);
}
