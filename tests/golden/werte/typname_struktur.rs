struct Punkt { x: i64 }
fn main() {
    let p = Punkt { x: 1 };
    let n: f64 = p.x as f64;
    println!("{}", n);
    if p { println!("nie"); }
}
