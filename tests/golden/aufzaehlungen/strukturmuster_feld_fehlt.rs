struct Punkt {
    x: i32,
    y: i32,
}

fn main() {
    let p = Punkt { x: 1, y: 2 };
    let Punkt { x } = p;
    println!("{}", x);
}
