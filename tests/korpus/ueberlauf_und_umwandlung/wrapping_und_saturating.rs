fn main() {
    let a: u8 = 250;
    println!("{}", a.wrapping_add(10));
    println!("{}", a.saturating_add(10));
    let b: i32 = i32::MIN;
    println!("{}", b.wrapping_sub(1));
    println!("{}", b.saturating_sub(1));
}
