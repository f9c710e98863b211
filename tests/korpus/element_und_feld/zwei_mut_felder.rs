struct Punkt {
    x: i64,
    y: i64,
}

fn main() {
    let mut p = Punkt { x: 1, y: 2 };
    let a = &mut p.x;
    let b = &mut p.y;
    *a += 10;
    *b += 20;
    println!("{} {}", p.x, p.y);
}
