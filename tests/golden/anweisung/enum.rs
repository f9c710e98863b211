enum Farbe { Rot, Gelb }
fn main() {
    let f = Farbe::Gelb;
    match f {
        Farbe::Rot => println!("rot"),
        Farbe::Gelb => println!("gelb"),
    }
}
