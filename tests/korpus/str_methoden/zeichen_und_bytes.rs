fn main() {
    let s = "Grüße";
    println!("{} {}", s.len(), s.chars().count());
    for c in s.chars() {
        print!("{} ", c);
    }
    println!();
    for b in "Aü".bytes() {
        print!("{} ", b);
    }
    println!();
    for (i, c) in s.char_indices() {
        print!("{}:{} ", i, c);
    }
    println!();
    let rueckwaerts: String = s.chars().rev().collect();
    println!("{} {:?}", rueckwaerts, s.chars().nth(2));
    println!("{:?} {}", "".chars().next(), s.is_empty());
}
