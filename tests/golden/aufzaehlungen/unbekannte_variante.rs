#[derive(Debug)]
enum Tier {
    Hund,
    Katze,
}

fn main() {
    let t = Tier::Maus;
    println!("{:?} {:?}", t, Tier::Hund);
}
