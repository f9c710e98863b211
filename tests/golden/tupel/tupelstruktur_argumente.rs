struct Meter(f64);

fn main() {
    let m = Meter(1.0, 2.0);
    println!("{}", m.0);
}
