fn main() {
    let a = 1 + 2 * 3 - -4 % 5;
    let b = a as f64 / 2.0;
    let c = a < 3 || a >= 4 && !(a == 5);
    let v = vec![0; 3];
    let w = vec![1, 2, 3,];
    let s = String::from("x");
    let t = format_frei(a, b,);
}
fn ohne_aufruf() {
    let n = s.len() + v[0] * p.x;
    let p = Punkt { x: 1, y: 2 };
    let r = &mut v[0];
    *r = 1;
    panic!("{}", n);
}
fn format_frei(a: i64, b: f64,) -> f64 {
    b + a as f64
}
