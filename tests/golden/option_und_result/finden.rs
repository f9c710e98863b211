fn main() {
    let s = String::from("Hallo Welt");
    println!("{:?} {:?} {:?} {:?}", s.find('W'), s.find("lo"), s.find("xyz"), "äbc".find('c'));
    println!("{:?} {:?} {:?} {:?}", '7'.to_digit(10), 'f'.to_digit(16), 'z'.to_digit(10), 'Z'.to_digit(36));
    println!("{:?} {:?} {:?}", char::from_u32(65), char::from_u32(0xD800), std::char::from_u32(0x1F600));
    if let Some(p) = s.find(' ') {
        println!("Leerzeichen bei {}", p);
    }
}
