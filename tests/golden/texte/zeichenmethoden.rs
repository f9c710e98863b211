fn main() {
    let alle = "aZ7 ß!\nÄé½٣Σ\u{2003}_";
    for c in alle.chars() {
        println!("{:?}: {} {} {} {} {} {} {} {}", c, c.is_alphabetic(), c.is_numeric(), c.is_alphanumeric(),
                 c.is_ascii_digit(), c.is_whitespace(), c.is_uppercase(), c.is_lowercase(), c.len_utf8());
        println!("  {} {} {} {} {} {} {}", c.is_ascii_alphabetic(), c.is_ascii_uppercase(), c.is_ascii_lowercase(),
                 c.is_ascii_punctuation(), c.is_ascii(), c.to_ascii_uppercase(), c.to_ascii_lowercase());
    }
    println!("{} {} {}", 'A' as u32, 'é' as u8, (b'a' + 2) as char);
    println!("{} {}", "abc".is_ascii(), "äbc".is_ascii());
    let mut anzahl = 0;
    for c in "Hallo Welt 42".chars() {
        if c.is_alphabetic() {
            anzahl += 1;
        }
    }
    println!("{}", anzahl);
}
