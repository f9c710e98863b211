struct Farbe {
    rot: u8,
}

fn main() {
    let a = Farbe { rot: 1 };
    let b = Farbe { rot: 1 };
    println!("{}", a == b);
}
