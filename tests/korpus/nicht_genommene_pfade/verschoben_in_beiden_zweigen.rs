fn nimm(s: String) {
    println!("genommen: {}", s);
}

fn main() {
    let s = String::from("Post");
    if s.len() > 2 {
        nimm(s);
    } else {
        println!("kurz");
        nimm(s);
    }
}
