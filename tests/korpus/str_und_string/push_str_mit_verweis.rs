fn main() {
    let mut s = String::from("Hallo");
    let t = String::from(" Welt");
    s.push_str(&t);
    println!("{} ({} Bytes)", s, s.len());
}
