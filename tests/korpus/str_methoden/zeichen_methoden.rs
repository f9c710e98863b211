fn main() {
    for c in ['a', 'Z', '7', ' ', 'ß', '!', '\n'] {
        println!("{:?}: {} {} {} {} {:?}", c, c.is_alphabetic(), c.is_ascii_digit(),
                 c.is_whitespace(), c.is_uppercase(), c.to_digit(10));
    }
    println!("{} {}", 'q'.to_ascii_uppercase(), 'Ä'.to_ascii_lowercase());
    println!("{} {:?} {:?}", 'A' as u32, char::from_u32(0x263A), char::from_u32(0xD800));
    println!("{:?} {:?}", 'f'.to_digit(16), '9'.to_digit(8));
    println!("{}", 'ß'.to_uppercase());
}
