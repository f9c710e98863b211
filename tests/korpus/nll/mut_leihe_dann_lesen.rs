fn main() {
    let mut zaehler = 0;
    let m = &mut zaehler;
    *m += 1;
    *m += 1;
    println!("{}", zaehler);
}
