struct Punkt {
    x: i64,
}

fn main() {
    let p = Punkt { x: 1 };
    p.x = 5;
    println!("{}", p.x);
}
