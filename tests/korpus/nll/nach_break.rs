fn main() {
    let mut konto = 100;
    let r = &konto;
    loop {
        if *r > 50 {
            println!("genug: {}", r);
            break;
        }
    }
    konto -= 50;
    println!("{}", konto);
}
