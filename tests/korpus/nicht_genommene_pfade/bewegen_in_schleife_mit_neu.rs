fn main() {
    let mut s = String::from("a");
    for _ in 0..3 {
        let t = s;
        println!("{}", t);
        s = String::from("b");
    }
}
