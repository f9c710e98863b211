fn main() {
    let mut i = 0;
    loop {
        while { i += 1; if i > 3 { break; } true } {
            print!("{} ", i);
        }
    }
    println!("| {}", i);
}
