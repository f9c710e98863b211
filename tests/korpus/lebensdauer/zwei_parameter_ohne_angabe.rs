fn laengster(a: &String, b: &String) -> &String {
    if a.len() > b.len() {
        a
    } else {
        b
    }
}

fn main() {
    let a = String::from("kurz");
    let b = String::from("laenger");
    println!("{}", laengster(&a, &b));
}
