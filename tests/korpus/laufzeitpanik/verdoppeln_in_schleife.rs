fn main() {
    let mut x: i32 = 1;
    for runde in 0..40 {
        x *= 2;
        println!("{}: {}", runde, x);
    }
}
