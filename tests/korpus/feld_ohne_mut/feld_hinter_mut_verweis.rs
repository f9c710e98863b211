struct Punkt {
    x: i64,
}

fn nullsetzen(p: &mut Punkt) {
    p.x = 0;
}

fn main() {
    let mut p = Punkt { x: 1 };
    nullsetzen(&mut p);
    println!("{}", p.x);
}
