// rustc: ok
fn main() {
    println!("{} {}", i32::MIN, i32::MAX);
    println!("{} {}", i64::MIN, i64::MAX);
    println!("{} {} {}", u8::MAX, i8::MIN, u32::MAX);
    println!("{:.5}", std::f64::consts::PI);
}
