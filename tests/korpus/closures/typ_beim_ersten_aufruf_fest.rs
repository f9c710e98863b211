fn main() {
    let doppelt = |x| x * 2;
    println!("{}", doppelt(4));
    println!("{}", doppelt(2.5));
}
