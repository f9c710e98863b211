fn main() {
    let s = "Hallo Welt, hallo Rust";
    println!("{} {} {}", s.contains("Welt"), s.contains('x'), s.starts_with("Hal"));
    println!("{} {}", s.ends_with("Rust"), s.ends_with('t'));
    println!("{:?} {:?} {:?}", s.find("hallo"), s.find('W'), s.find("Mond"));
    println!("{}", s.replace("allo", "i"));
    println!("{}", s.replace('l', ""));
    println!("{}", "ab".repeat(3));
    println!("{} {}", s.to_uppercase(), s.to_lowercase());
    println!("{} {}", "straße".to_uppercase(), "ÄÖÜ".to_lowercase());
    println!("{:?}", "".find(""));
}
