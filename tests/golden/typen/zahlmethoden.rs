// rustc: ok
fn main() {
    let a: u8 = 250;
    println!("{} {}", a.wrapping_add(10), a.saturating_add(10));
    let b: i32 = i32::MIN;
    println!("{} {}", b.wrapping_sub(1), b.saturating_sub(1));
    let x: i64 = -7;
    let zwei: i64 = 2;
    println!("{} {} {} {}", zwei.pow(10), x.abs(), x % 3, x.rem_euclid(3));
    let k: i32 = 10;
    println!("{}", k.pow(9));
}
