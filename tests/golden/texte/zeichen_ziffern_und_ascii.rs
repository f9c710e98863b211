fn main() {
    for c in "09afAFgzZ \t\n\u{b}é".chars() {
        println!("{:?} {} {} {} {} {} {}", c, c.is_digit(10), c.is_digit(16), c.is_digit(36),
                 c.is_ascii_alphanumeric(), c.is_ascii_whitespace(), c.is_ascii_hexdigit());
    }
    println!("{} {}", "HaLLo".eq_ignore_ascii_case("hallo"), "Ä".eq_ignore_ascii_case("ä"));
}
