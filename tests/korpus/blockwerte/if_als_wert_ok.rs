fn main() {
    let temperatur = 25;
    let wort = if temperatur > 20 { "warm" } else { "kalt" };
    let stufe = match temperatur / 10 {
        0 => 1,
        1 => 2,
        _ => 3,
    };
    println!("{} {}", wort, stufe);
}
