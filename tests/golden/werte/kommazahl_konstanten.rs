fn main() {
    println!("{} {}", f64::MIN_POSITIVE, std::f64::consts::TAU);
    println!("{} {} {}", std::f64::consts::SQRT_2, std::f64::consts::LN_2, std::f64::consts::LN_10);
    println!("{}", std::f64::consts::FRAC_PI_2);
    let r = 2.0;
    println!("{:.3} {}", std::f64::consts::PI * r * r, f64::NAN.is_nan());
    println!("{} {} {}", f64::INFINITY, f64::NEG_INFINITY, f64::EPSILON);
}
