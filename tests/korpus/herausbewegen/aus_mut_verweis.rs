fn main() {
    let mut s = String::from("a");
    let r = &mut s;
    let t = *r;
    println!("{}", t);
}
