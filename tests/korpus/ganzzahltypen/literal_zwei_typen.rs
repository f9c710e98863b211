fn main() {
    let x = 5;
    let a: i64 = x;
    let b: i32 = x;
    println!("{} {}", a, b);
}
