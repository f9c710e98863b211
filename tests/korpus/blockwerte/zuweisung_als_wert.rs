fn main() {
    let mut a = 1;
    let b: i32 = a = 2;
    println!("{} {}", a, b);
}
