fn doppelt(x: i32) -> i32 {
    return x * 2;
}

fn main() {
    println!("{}", doppelt(5));
}
