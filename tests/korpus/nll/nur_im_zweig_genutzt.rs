fn main() {
    let mut punkte = 10;
    let r = &punkte;
    if *r > 5 {
        println!("viel: {}", r);
    }
    punkte += 1;
    println!("{}", punkte);
}
