#[derive(Debug, Display)]
struct Punkt {
    x: i32,
}

fn main() {
    let p = Punkt { x: 1 };
    println!("{}", p.x);
}
