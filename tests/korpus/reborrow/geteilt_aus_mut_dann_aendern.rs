fn main() {
    let mut s = String::from("Tag");
    let r = &mut s;
    let t = &*r;
    println!("{}", t);
    r.push_str("!");
    println!("{}", s);
}
