struct Punkt {
    x: i64,
    y: i64,
}

fn main() {
    let p = Punkt { x: 1, y: 2 };
    p.x = 5;
    println!("{} {}", p.x, p.y);
}
