fn main() {
    let s = String::from("Brot");
    let r = &s;
    println!("{}", r);
    let t = s;
    println!("{}", t);
}
