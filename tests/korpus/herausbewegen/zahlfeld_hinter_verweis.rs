struct Punkt {
    x: i64,
}

fn x_von(p: &Punkt) -> i64 {
    p.x
}

fn main() {
    let p = Punkt { x: 7 };
    println!("{}", x_von(&p));
}
