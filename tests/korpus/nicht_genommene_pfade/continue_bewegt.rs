fn main() {
    let s = String::from("a");
    for i in 0..3 {
        if i == 0 {
            continue;
        }
        let t = s;
        println!("{}", t);
    }
}
