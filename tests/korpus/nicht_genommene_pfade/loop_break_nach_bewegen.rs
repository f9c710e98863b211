fn main() {
    let s = String::from("a");
    loop {
        let t = s;
        println!("{}", t);
        break;
    }
}
