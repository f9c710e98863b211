fn main() {
    let pi = 3.14159265;
    println!("{:.0} {:.1} {:.2} {:.5}", pi, pi, pi, pi);
    println!("{:.1} {:.1} {:.1} {:.1}", 0.25, 0.35, 2.5, -0.05);
    println!("{:.0} {:.0} {:.0} {:.0}", 0.5, 1.5, 2.5, -0.5);
    println!("{:.2} {:.3}", 1e10, 1.0 / 3.0);
    println!("{:.3} {:.2} {:.0}", 7, -7.0f32, 123456.789);
    let stellen = 3;
    let breite = 10;
    println!("[{:.*}] [{:.prec$}]", 2, pi, pi, prec = stellen);
    println!("[{:w$.p$}] [{:>w$}]", pi, "x", w = breite, p = stellen);
    println!("[{:.3}] [{:.0}] [{:6.2}]", "abcdef", "abc", "abcdef");
    println!("[{:.2}]", f64::NAN);
}
