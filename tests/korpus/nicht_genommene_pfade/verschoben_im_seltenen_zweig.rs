fn nimm(s: String) {
    println!("{}", s);
}

fn main() {
    let s = String::from("Post");
    let n = s.len();
    if n > 100 {
        nimm(s);
    }
    println!("{}", s);
}
