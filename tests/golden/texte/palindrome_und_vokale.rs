fn ist_palindrom(s: &str) -> bool {
    let klein = s.to_lowercase().replace(" ", "");
    let umgekehrt: String = klein.chars().rev().collect();
    klein == umgekehrt
}

fn vokale(s: &str) -> usize {
    let mut n = 0;
    for c in s.chars() {
        if "aeiouäöü".contains(c.to_ascii_lowercase()) {
            n += 1;
        }
    }
    n
}

fn main() {
    for w in "Anna,Otto,Rust,Ein Esel".split(',') {
        println!("{:<10}|{:^7}|{:>3}", w, ist_palindrom(w), vokale(w));
    }
    let v: Vec<char> = "lager".chars().collect();
    let r: String = v.iter().rev().collect();
    println!("{} {:?} {}", r, v, v.len());
    let wort = String::from("Hallo");
    let muster = String::from("ll");
    println!("{} {:?}", wort.contains(&muster), wort.split(&muster).collect::<Vec<&str>>());
    let mut gross = String::new();
    for c in wort.chars() {
        if c.is_uppercase() {
            gross.push(c);
        } else {
            gross.push(c.to_ascii_uppercase());
        }
    }
    println!("{}", gross);
    let zahlen = "3 4 5";
    let mut summe = 0;
    for t in zahlen.split(' ') {
        let n: i32 = t.parse().unwrap();
        summe += n;
    }
    println!("{}", summe);
    let z = 'x';
    println!("{}", z.to_string() + "y");
}
