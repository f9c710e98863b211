use std::fmt;

struct Temperatur(f64);

impl fmt::Display for Temperatur {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        write!(f, "{} °C", self.0)
    }
}

fn main() {
    let t = Temperatur(21.5);
    println!("{}", t);
    println!("{:?}", t);
}
