fn main() {
    let name = "Lea";
    let breite = 7;
    let stellen = 2;
    println!("{} {}|{x} {}", 1, 2, x = 3);
    println!("{name:>breite$}|{name:^w$}|{:.stellen$}|{:.*}", 3.14159, 1, 2.5, w = 6);
    println!("{0:>1$}|{1}|{2:?}", "ab", 6, name);
    println!("{:>+8.2e}|{:^#12b}|{:e}|{:5}|{:^5}|", 1234.5, 5, 0, 1.5, "ä");
}
