fn doppelt(x: u8) -> u8 {
    x * 2
}

fn main() {
    println!("{}", doppelt(100));
    println!("{}", doppelt(200));
}
