fn main() {
    let mut s = String::from("abc");
    while s.len() > 0 {
        let t = s;
        println!("{}", t);
    }
}
