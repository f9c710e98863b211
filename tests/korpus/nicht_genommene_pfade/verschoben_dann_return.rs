fn nimm(s: String) {
    println!("genommen: {}", s);
}

fn main() {
    let s = String::from("Post");
    if s.len() > 10 {
        nimm(s);
        return;
    }
    println!("{}", s);
}
