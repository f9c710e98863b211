struct Punkt {
    x: i64,
}

fn main() {
    let p: Punkt;
    p = Punkt { x: 1 };
    p.x = 3;
    println!("{}", p.x);
}
