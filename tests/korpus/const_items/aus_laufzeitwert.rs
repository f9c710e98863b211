fn main() {
    let n = 5;
    const DOPPELT: i32 = n * 2;
    println!("{}", DOPPELT);
}
