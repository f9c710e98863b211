fn doppelt(x: i64) -> i64 {
    x * 2
}

fn main() {
    let zahl: i32 = 21;
    println!("{}", doppelt(zahl));
}
