fn doppelt(n: i64) -> i64 {
    n * 2
}

fn main() {
    println!("{}", doppelt(21));
    let s = String::from("21");
    println!("{}", doppelt(s));
}
