#[derive(Copy)]
struct Punkt {
    x: i32,
}

fn main() {
    let p = Punkt { x: 4 };
    println!("{}", p.x);
}
