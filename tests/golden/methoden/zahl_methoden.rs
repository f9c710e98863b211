fn main() {
    let n = 9;
    let x = -2.5;
    let y = 2.5;
    println!("{} {} {}", n.sqrt(), x.round(), y.round());
    let b = 2;
    println!("{} {} {} {}", b.powi(10), b.powi(-1), b.max(7), b.min(7));
    let nan = 0.0 / 0.0;
    println!("{} {}", nan.max(1.0), nan.min(2.0));
    let z = 2.0;
    let e = 1.0;
    let h = 100.0;
    println!("{} {} {}", (-7).abs(), x.abs(), z.powf(0.5));
    println!("{} {} {} {}", e.exp(), h.log10(), e.ln(), 2.7.floor());
    println!("{} {} {}", 2.1.ceil(), 0.0.sin(), 0.0.cos());
    println!("{} {}", nan.is_nan(), n.is_nan());
    println!("{} {} {}", y.powi(2), n.pow(2), 3.max(2.9));
}
