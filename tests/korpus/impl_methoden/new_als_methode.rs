struct Punkt {
    x: i32,
    y: i32,
}

impl Punkt {
    fn new(x: i32, y: i32) -> Punkt {
        Punkt { x, y }
    }
}

fn main() {
    let p = Punkt::new(1, 2);
    let q = p.new(3, 4);
    println!("{} {}", q.x, q.y);
}
