struct Zaehler {
    stand: i32,
}

fn erhoehe(z: &mut Zaehler) -> i32 {
    z.stand += 1;
    z.stand
}

fn main() {
    let mut z = Zaehler { stand: 0 };
    let a = erhoehe(&mut z);
    let b = erhoehe(&mut z);
    let r = &z;
    println!("{} {} {}", a, b, r.stand);
    z.stand = 10;
    println!("{}", z.stand);
}
