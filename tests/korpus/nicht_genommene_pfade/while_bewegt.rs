fn main() {
    let s = String::from("a");
    let mut i = 0;
    while i < 2 {
        let t = s;
        println!("{}", t);
        i += 1;
    }
}
