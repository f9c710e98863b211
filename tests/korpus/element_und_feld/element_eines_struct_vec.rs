struct Punkt {
    x: i64,
    y: i64,
}

fn main() {
    let mut punkte = vec![Punkt { x: 1, y: 2 }, Punkt { x: 3, y: 4 }];
    let p = &mut punkte[1];
    p.x = 30;
    println!("{} {}", punkte[1].x, punkte[0].y);
}
