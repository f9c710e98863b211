fn main() {
    let s = String::from("a");
    for _ in 0..2 {
        let t = s;
        println!("{}", t);
    }
}
