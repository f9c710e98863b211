fn kopie(s: &String) -> &String {
    let t = s.clone();
    &t
}

fn main() {
    let s = String::from("x");
    println!("{}", kopie(&s));
}
