struct P {
    a: String,
    b: String,
}

fn zeige(p: &P) {
    println!("{} {}", p.a, p.b);
}

fn main() {
    let mut p = P { a: String::from("a"), b: String::from("b") };
    let r = &mut p.a;
    zeige(&p);
    r.push_str("y");
}
