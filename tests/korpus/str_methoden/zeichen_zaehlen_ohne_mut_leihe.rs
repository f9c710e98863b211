fn erstes_wort(s: &String) -> &str {
    match s.find(' ') {
        Some(i) => &s[..i],
        None => &s[..],
    }
}

fn main() {
    let mut s = String::from("hallo welt");
    let wort = erstes_wort(&s);
    s.clear();
    println!("{}", wort);
}
