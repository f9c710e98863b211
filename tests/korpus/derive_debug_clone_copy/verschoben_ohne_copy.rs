#[derive(Debug, Clone)]
struct Punkt {
    x: i32,
    y: i32,
}

fn zeigen(p: Punkt) {
    println!("{:?}", p);
}

fn main() {
    let p = Punkt { x: 1, y: 2 };
    zeigen(p);
    println!("{}", p.x);
}
