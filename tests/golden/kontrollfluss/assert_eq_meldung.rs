fn quadrat(x: i64) -> i64 {
    x * x
}

fn main() {
    assert_eq!(quadrat(3), 9);
    assert_ne!(quadrat(3), 10, "nie");
    let name = String::from("Ada");
    println!("{}", format!("{name} hat {} Punkte", quadrat(4)));
    eprintln!("Hinweis auf stderr: {}", 1);
    assert_eq!(quadrat(4), 15, "quadrat({}) stimmt nicht", 4);
}
