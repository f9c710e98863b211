trait Erzeugbar {
    fn neu() -> Self;
    fn name() -> String {
        String::from("ohne Namen")
    }
}

#[derive(Debug)]
struct Zaehler {
    stand: u32,
}

impl Erzeugbar for Zaehler {
    fn neu() -> Self {
        Zaehler { stand: 0 }
    }
}

fn main() {
    let z = Zaehler::neu();
    println!("{:?} {}", z, Zaehler::name());
    let w: Zaehler = Erzeugbar::neu();
    println!("{}", w.stand);
}
