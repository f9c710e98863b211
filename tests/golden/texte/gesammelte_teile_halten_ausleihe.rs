fn main() {
    let mut s = String::from("a b");
    let v: Vec<&str> = s.split(' ').collect();
    s.clear();
    println!("{:?}", v);
}
