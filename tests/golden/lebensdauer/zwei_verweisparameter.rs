fn laengster(a: &String, b: &String) -> &String {
    if a.len() > b.len() { a } else { b }
}

fn main() {
    println!("{}", laengster(&String::from("a"), &String::from("bb")));
}
