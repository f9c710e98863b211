#[derive(PartialEq)]
struct Farbe {
    rot: u8,
    name: String,
}

fn main() {
    let a = Farbe { rot: 1, name: String::from("r") };
    let b = Farbe { rot: 1, name: String::from("r") };
    println!("{} {}", a == b, a != b);
}
