fn nimm(s: String) -> bool {
    s.len() > 0
}

fn main() {
    let s = String::from("a");
    let c = true;
    if c && nimm(s) {
        println!("ja");
    }
    println!("{}", s);
}
