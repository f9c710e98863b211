struct P {
    a: String,
    b: String,
}

fn main() {
    let mut p = P { a: String::from("a"), b: String::from("b") };
    let r = &mut p.a;
    p.b.push_str("x");
    r.push_str("y");
    println!("{} {}", p.a, p.b);
}
