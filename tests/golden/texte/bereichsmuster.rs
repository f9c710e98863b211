fn art(c: char) -> String {
    match c {
        'a'..='z' => "klein".to_string(),
        'A'..='Z' => "groß".to_string(),
        '0'..='9' => "Ziffer".to_string(),
        _ => "sonst".to_string(),
    }
}
fn main() {
    for c in "aZ5ä".chars() {
        println!("{}", art(c));
    }
    for n in vec![0, 5, 10, 99] {
        let t = match n {
            0 => "null",
            1..=9 => "einstellig",
            10..=99 => "zweistellig",
            _ => "groß",
        };
        println!("{}", t);
    }
}
