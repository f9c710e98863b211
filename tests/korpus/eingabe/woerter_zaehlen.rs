use std::io;

fn main() {
    let mut woerter = 0;
    let mut laengstes = String::new();
    for zeile in io::stdin().lines() {
        for w in zeile.unwrap().split_whitespace() {
            woerter += 1;
            if w.chars().count() > laengstes.chars().count() {
                laengstes = w.to_string();
            }
        }
    }
    println!("{} Wörter, das längste: {}", woerter, laengstes);
}
