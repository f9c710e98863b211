fn nimm(s: String) {
    println!("{}", s);
}

fn main() {
    let mut s = String::from("a");
    if s.len() > 3 {
        nimm(s);
    } else {
        nimm(s);
    }
    s = String::from("b");
    println!("{}", s);
}
