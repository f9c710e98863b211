fn main() {
    let satz = "  der  schnelle\tbraune Fuchs \n";
    for w in satz.split_whitespace() {
        print!("[{}]", w);
    }
    println!();
    for t in "a,b,,c".split(',') {
        print!("[{}]", t);
    }
    println!();
    let text = "erste\nzweite\r\ndritte\n";
    for (n, z) in text.lines().enumerate() {
        println!("{}: {}", n + 1, z);
    }
    println!("[{}] [{}] [{}]", satz.trim(), satz.trim_start(), "xx".trim_end());
    let teile: Vec<&str> = "2024-12-14".split('-').collect();
    println!("{:?} {}", teile, teile.len());
    println!("{:?}", "a b".split(' ').collect::<Vec<_>>());
}
