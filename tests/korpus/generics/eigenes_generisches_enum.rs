#[derive(Debug)]
enum Vielleicht<T> {
    Etwas(T),
    Nichts,
}

impl<T: Copy> Vielleicht<T> {
    fn oder(&self, ersatz: T) -> T {
        match self {
            Vielleicht::Etwas(x) => *x,
            Vielleicht::Nichts => ersatz,
        }
    }
}

fn main() {
    let a = Vielleicht::Etwas(4);
    let b: Vielleicht<f64> = Vielleicht::Nichts;
    println!("{:?} {:?} {} {}", a, b, a.oder(0), b.oder(1.5));
}
