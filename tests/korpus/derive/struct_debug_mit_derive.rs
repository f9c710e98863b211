#[derive(Debug)]
struct Punkt {
    x: i32,
    y: i32,
}

fn main() {
    let p = Punkt { x: 1, y: -2 };
    let punkte = vec![Punkt { x: 0, y: 0 }];
    println!("{:?} {:?}", p, punkte);
}
