fn main() {
    println!("a\tb|");
    println!("Pfad: C:\\temp");
    println!("\"zitiert\" und \'einfach\'");
    println!("\x41\x42 \u{e9}t\u{e9} \u{1F600}");
    println!("Null:[\0]");
    println!("{}", '\u{263A}');
    println!("{:?}", "zwei\nZeilen\r\n");
    println!("{:?} {:?} {:?}", '\'', '"', "\u{7f}\u{0}");
    let fortgesetzt = "eins \
                       zwei";
    println!("{}", fortgesetzt);
}
