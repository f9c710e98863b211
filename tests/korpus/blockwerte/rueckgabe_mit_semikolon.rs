fn doppelt(x: i64) -> i64 {
    2 * x;
}

fn main() {
    println!("{}", doppelt(4));
}
