struct Punkt<T> {
    x: T,
    y: T,
}

fn main() {
    let p = Punkt { x: 1, y: 2.5 };
    println!("{}", p.x);
}
