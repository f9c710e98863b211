trait Zaehlbar {
    fn anzahl(&self) -> usize;
}

struct Korb {
    aepfel: Vec<u32>,
}

impl Zaehlbar for Korb {
    fn anzahl(&self) -> u32 {
        self.aepfel.len() as u32
    }
}

fn main() {
    let k = Korb { aepfel: vec![1, 2] };
    println!("{}", k.anzahl());
}
