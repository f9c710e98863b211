struct Punkt {
    x: i64,
    y: i64,
}

fn main() {
    let p = Punkt { x: 1, y: 2 };
    let a = p.x;
    let b = p.x;
    println!("{} {} {}", a, b, p.y);
}
