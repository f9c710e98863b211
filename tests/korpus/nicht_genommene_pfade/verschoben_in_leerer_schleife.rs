fn main() {
    let s = String::from("Post");
    for _ in 0..0 {
        let t = s;
        println!("{}", t);
    }
}
