fn main() {
    let noten = vec![("Ada", 1.3), ("Ben", 2.7), ("Cem", 2.0)];
    let mut summe = 0.0;
    for (name, note) in &noten {
        println!("{}: {}", name, note);
        summe += note;
    }
    println!("{}", summe / noten.len() as f64);
    for i in 0..noten.len() {
        let (n, _) = noten[i];
        print!("{}", n);
    }
    println!();
}
