fn main() {
    let a = 1_000_000;
    let b = 2.5e-3 + 1E5 + 3f64;
    let c = 10u8 + 7usize;
    let d = 'x';
    let e = "a\tb\n\"\\";
    /* aussen /* innen */ noch */
    for f in 0..=10 {} // Rest
}
