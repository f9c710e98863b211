struct Punkt {
    x: i64,
    y: i64,
}

fn schiebe(z: &mut i64, um: i64) {
    *z += um;
}

fn main() {
    let mut p = Punkt { x: 1, y: 2 };
    schiebe(&mut p.x, 10);
    let r = &mut p.y;
    *r = 7;
    println!("{} {}", p.x, p.y);
}
