struct P {
    a: String,
    b: String,
}

fn f(p: &mut P) {
    p.a.push_str(&p.b);
}

fn main() {
    let mut p = P { a: String::from("a"), b: String::from("b") };
    f(&mut p);
    println!("{}", p.a);
}
