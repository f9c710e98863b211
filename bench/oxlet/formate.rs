// Table lines built with format!: width, fill and alignment, float precision, hexadecimal, sign.
fn main() {
    let namen = vec!["Ada", "Bo", "Cem", "Dana"];
    let mut laenge = 0;
    let mut pruefsumme = 0;
    let mut letzte = String::new();
    for i in 0..500000 {
        let x = (i as f64) * 0.37 + 1.0 / ((i % 7) as f64 + 1.0);
        let name = namen[(i % 4) as usize];
        let s = format!("{:>7}|{:<5}|{:9.3}|{:#x}|{:+}|{:*^8}", i, name, x, i * 3, i - 200000, i % 97);
        laenge += s.len();
        pruefsumme = (pruefsumme * 31 + s.len() as i64 + i) % 1000003;
        if i % 100000 == 0 {
            println!("{}", s);
        }
        letzte = s;
    }
    println!("{} {} {}", laenge, pruefsumme, letzte);
}
