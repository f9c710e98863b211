fn main() {
    println!("{} {} {} {} {}", 0xff, 0o17, 0b1010, 1_000_000, 0x_DEAD_beefi64);
    println!("{} {} {} {} {}", 1e5, 2.5E-3, 1_000.5, 3f64, 1.);
    println!("{} {} {} {}", 5u8, 2.0f64, 7usize, 3i64);
    println!("{} {} {:?}", b'a', b'\n', b'\x7f');
    println!("[{}] [{}] [{}]", "tab\there", "a\\b \"q\" \'s\'", "\x41\u{e9}\u{1F600}");
    println!("{:?} {:?} {:?}", '\'', '\u{e9}', '\\');
    let lang = "eins \
                zwei";
    println!("{}", lang);
    println!("{} {}", r"C:\pfad\n", r#"er sagte "hallo""#);
    let nul = "a\0b";
    println!("{:?} {}", nul, nul.len());
}
