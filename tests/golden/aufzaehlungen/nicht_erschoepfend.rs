enum Muenze {
    Cent,
    Euro,
    ZweiEuro,
}

fn wert(m: Muenze) -> u32 {
    match m {
        Muenze::Cent => 1,
        Muenze::Euro => 100,
    }
}

fn main() {
    println!("{}", wert(Muenze::ZweiEuro));
}
