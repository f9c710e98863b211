fn main() {
    let n: f64 = 9.0;
    let x: f64 = -2.5;
    let y: f64 = 2.5;
    println!("{} {} {}", n.sqrt(), x.round(), y.round());
    let b: f64 = 2.0;
    println!("{} {} {} {}", b.powi(10), b.powi(-1), b.max(7.0), b.min(7.0));
    let nan: f64 = 0.0 / 0.0;
    println!("{} {}", nan.max(1.0), nan.min(2.0));
    let z: f64 = 2.0;
    let e: f64 = 1.0;
    let h: f64 = 100.0;
    let m: i64 = -7;
    println!("{} {} {}", m.abs(), x.abs(), z.powf(0.5));
    let f: f64 = 2.7;
    let c: f64 = 2.1;
    let null: f64 = 0.0;
    println!("{} {} {} {}", e.exp(), h.log10(), e.ln(), f.floor());
    println!("{} {} {}", c.ceil(), null.sin(), null.cos());
    println!("{} {}", nan.is_nan(), n.is_nan());
    let k: i64 = 9;
    println!("{} {} {} {}", y.powi(2), k.pow(2), k.max(2), k.min(2));
}
