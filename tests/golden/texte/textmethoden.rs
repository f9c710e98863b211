fn umdrehen(s: &str) -> String {
    s.chars().rev().collect()
}

fn main() {
    let s = "Grüße, Welt";
    println!("{} {}", s.len(), s.chars().count());
    for c in s.chars() {
        print!("{}|", c);
    }
    println!();
    for b in "Aü".bytes() {
        print!("{} ", b);
    }
    println!();
    for c in s.chars().rev() {
        print!("{}", c);
    }
    println!();
    println!("{}", umdrehen("abc"));
    let satz = "\u{a0} zwei\u{3000}Wörter\r\n";
    let mut woerter = String::new();
    for w in satz.split_whitespace() {
        woerter += "<";
        woerter += w;
        woerter.push('>');
    }
    println!("{}", woerter);
    for t in ",x,,y,".split(',') {
        print!("({})", t);
    }
    println!();
    for t in "a--b--".split("--") {
        print!("[{}]", t);
    }
    println!();
    for t in "ab".split("") {
        print!("[{}]", t);
    }
    println!();
    for z in "erste\nzweite\r\n\ndritte\n".lines() {
        print!("[{}]", z);
    }
    println!();
    println!("[{}] [{}] [{}]", satz.trim(), satz.trim_start(), satz.trim_end());
    let teile: Vec<&str> = "2024-12-14".split('-').collect();
    println!("{:?} {}", teile, teile.len());
    println!("{:?}", "a b".split(' ').collect::<Vec<_>>());
    let zeichen: Vec<char> = "hey".chars().collect();
    println!("{:?}", zeichen);
    let w = "Hallo Welt, hallo Rust";
    println!("{} {} {}", w.contains("Welt"), w.contains('x'), w.starts_with("Hal"));
    println!("{} {} {}", w.ends_with("Rust"), w.ends_with('t'), w.starts_with(""));
    println!("{}", w.replace("allo", "i"));
    println!("{}", w.replace('l', ""));
    println!("{}", "ab".replace("", "-"));
    println!("{}", "ab".repeat(3));
    println!("{} {}", w.to_uppercase(), w.to_lowercase());
    println!("{} {}", "straße".to_uppercase(), "ÄÖÜ".to_lowercase());
    println!("{} {}", "Größe".to_ascii_uppercase(), "ÄBC".to_ascii_lowercase());
    let ziel = String::from("Welt");
    println!("{}", w.contains(&ziel));
    println!("{}", (0..5).rev().count());
    for i in (1..=3).rev() {
        print!("{} ", i);
    }
    println!();
    let gross: String = "abc".chars().rev().collect::<String>().to_uppercase();
    println!("{}", gross);
}
