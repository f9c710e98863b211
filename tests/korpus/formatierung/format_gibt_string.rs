fn main() {
    let teile = vec![format!("{:02}", 7), format!("{:>3}", "a"), format!("{:?}", "b")];
    let mut alles = String::new();
    for t in &teile {
        alles += t;
        alles.push('|');
    }
    println!("{}", alles);
    let s: String = format!("{}", 1.5);
    println!("{} {}", s, s.len());
    let leer = format!("");
    println!("[{}]", leer);
}
