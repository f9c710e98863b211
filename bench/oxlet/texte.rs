// Building strings with push_str.
fn main() {
    let mut gesamt = 0;
    let mut runde = 0;
    while runde < 3000 {
        let mut s = String::new();
        for i in 0..1000 {
            s.push_str(&i.to_string());
            if i % 10 == 0 {
                s.push_str(", ");
            }
        }
        gesamt += s.len();
        runde += 1;
    }
    println!("{} Bytes gebaut", gesamt);
}
