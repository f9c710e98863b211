// rustc: ok
fn main() {
    let x: i32 = 300;
    let m: i32 = -1;
    let f = -7.9;
    let g = 1e10;
    let h: u8 = 255;
    let c = 'A';
    println!("{} {} {} {}", x as u8, m as u32, f as i32, g as i32);
    println!("{} {} {} {}", h as i8, 3 as f64 / 2.0, c as u32, 66u8 as char);
    println!("{} {}", true as i32, -1.5 as u8);
}
