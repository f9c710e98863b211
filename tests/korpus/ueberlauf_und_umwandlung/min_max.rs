fn main() {
    println!("{} {}", i32::MIN, i32::MAX);
    println!("{} {}", i64::MIN, i64::MAX);
    println!("{} {}", u8::MAX, usize::MAX);
}
