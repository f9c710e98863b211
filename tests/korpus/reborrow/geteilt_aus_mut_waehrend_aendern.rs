fn main() {
    let mut s = String::from("Tag");
    let r = &mut s;
    let t = &*r;
    r.push_str("!");
    println!("{}", t);
}
