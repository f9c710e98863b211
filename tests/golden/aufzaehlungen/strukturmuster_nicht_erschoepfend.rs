struct Punkt {
    x: i32,
    y: i32,
}

fn main() {
    let p = Punkt { x: 1, y: 2 };
    match p {
        Punkt { x: 0, y } => println!("{}", y),
        Punkt { x: 1, y: 2 } => println!("a"),
    }
}
