fn gruss<'a>(name: &'a str) -> &'a str {
    let text = format!("Hallo {}", name);
    &text
}

fn main() {
    println!("{}", gruss("Ada"));
}
