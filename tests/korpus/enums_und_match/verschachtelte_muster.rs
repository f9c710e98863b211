#[derive(Debug)]
enum Ausdruck {
    Zahl(i64),
    Plus(Box<Ausdruck>, Box<Ausdruck>),
    Mal(Box<Ausdruck>, Box<Ausdruck>),
}

fn auswerten(a: &Ausdruck) -> i64 {
    match a {
        Ausdruck::Zahl(n) => *n,
        Ausdruck::Mal(l, r) => match (l.as_ref(), r.as_ref()) {
            (Ausdruck::Zahl(0), _) | (_, Ausdruck::Zahl(0)) => 0,
            _ => auswerten(l) * auswerten(r),
        },
        Ausdruck::Plus(l, r) => auswerten(l) + auswerten(r),
    }
}

fn main() {
    let a = Ausdruck::Plus(
        Box::new(Ausdruck::Zahl(2)),
        Box::new(Ausdruck::Mal(Box::new(Ausdruck::Zahl(3)), Box::new(Ausdruck::Zahl(4)))),
    );
    println!("{}", auswerten(&a));
    println!("{:?}", a);
}
