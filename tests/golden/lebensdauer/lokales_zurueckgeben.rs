fn laengeres(a: &String) -> &String {
    let b = a.clone() + "!";
    &b
}

fn main() {
    let s = String::from("x");
    println!("{}", laengeres(&s));
}
