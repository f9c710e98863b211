struct Zaehler {
    stand: i64,
}

fn main() {
    let z = Zaehler { stand: 0 };
    z.stand += 1;
    println!("{}", z.stand);
}
