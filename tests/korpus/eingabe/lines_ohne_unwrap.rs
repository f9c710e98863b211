use std::io;

fn main() {
    for zeile in io::stdin().lines() {
        println!("{}", zeile.len());
    }
}
