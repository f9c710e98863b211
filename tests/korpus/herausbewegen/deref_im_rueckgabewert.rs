fn kopie(r: &String) -> String {
    *r
}

fn main() {
    let s = String::from("x");
    println!("{}", kopie(&s));
}
