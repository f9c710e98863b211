struct Punkt {
    x: i64,
}

fn verschoben(p: Punkt) -> Punkt {
    p.x = p.x + 1;
    p
}

fn main() {
    let p = verschoben(Punkt { x: 1 });
    println!("{}", p.x);
}
