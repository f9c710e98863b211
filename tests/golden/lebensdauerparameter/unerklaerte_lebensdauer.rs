fn erstes(a: &'a str) -> &'a str {
    a
}

fn main() {
    println!("{}", erstes("x"));
}
