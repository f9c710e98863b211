struct Punkt {
    x: i64,
}

struct Linie {
    start: Punkt,
}

fn main() {
    let l = Linie { start: Punkt { x: 0 } };
    l.start.x = 1;
    println!("{}", l.start.x);
}
