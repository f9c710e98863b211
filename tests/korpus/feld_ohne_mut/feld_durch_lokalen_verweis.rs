struct Punkt {
    x: i64,
}

fn main() {
    let mut p = Punkt { x: 1 };
    let r = &p;
    r.x = 3;
    p.x = 4;
    println!("{}", p.x);
}
