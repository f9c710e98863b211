struct Zaehler {
    stand: i32,
}

impl Zaehler {
    fn new() -> Zaehler {
        Zaehler { stand: 0 }
    }

    fn erhoehen(&mut self) {
        self.stand += 1;
    }
}

fn main() {
    let z = Zaehler::new();
    z.erhoehen();
    println!("{}", z.stand);
}
