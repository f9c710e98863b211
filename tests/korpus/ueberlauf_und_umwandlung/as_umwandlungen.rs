fn main() {
    let a = 300i32 as u8;
    let b = -1i32 as u32;
    let c = -7.9 as i32;
    let d = 1e10 as i32;
    let e = 255u8 as i8;
    let f = 3 as f64 / 2.0;
    println!("{} {} {} {} {} {}", a, b, c, d, e, f);
}
