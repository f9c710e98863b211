struct Punkt {
    x: i64,
}

fn nullsetzen(p: &Punkt) {
    p.x = 0;
}

fn main() {
    let p = Punkt { x: 1 };
    nullsetzen(&p);
    println!("{}", p.x);
}
