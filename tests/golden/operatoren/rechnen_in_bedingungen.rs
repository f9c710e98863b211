fn main() {
    let a = 7;
    let b = -2;
    let f = 2.5;
    if a / b == -3 && a % b == 1 && a * b + 1 == -13 { println!("ok1"); }
    while a - 10 > 0 { println!("nie"); }
    if (a as f64) * f > 17.0 { println!("ok2"); }
    if f * 2.0 - 5.0 == 0.0 || a / 0 == 1 { println!("ok3"); }
    let z = 0;
    if a / z > 1 { }
}
