struct Motor {
    ps: u32,
}

#[derive(Debug)]
struct Auto {
    marke: String,
    motor: Motor,
}

fn main() {
    let a = Auto { marke: String::from("Trabi"), motor: Motor { ps: 26 } };
    println!("{:?}", a);
}
