#[derive(Clone, Copy)]
struct Punkt {
    x: i32,
}

fn main() {
    let p = Punkt { x: 4 };
    let q = p;
    println!("{} {}", p.x, q.x);
}
