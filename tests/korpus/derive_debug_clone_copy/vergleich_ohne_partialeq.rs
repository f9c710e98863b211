#[derive(Debug, Clone, Copy)]
struct Punkt {
    x: i32,
    y: i32,
}

fn main() {
    let a = Punkt { x: 1, y: 2 };
    let b = a;
    if a == b {
        println!("gleich");
    }
}
