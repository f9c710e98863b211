fn main() {
    let x: i32 = 3000000000;
    let y = -1 as usize;
    println!("{} {} {} {}", x, y, 7.9 as i64, -7.9 as i64);
    println!("{} {}", 1 as f64, 9223372036854775807 + 1);
}
