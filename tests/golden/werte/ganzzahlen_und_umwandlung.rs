fn main() {
    let x: i32 = 3000000000;
    let m: usize = -1 as usize;
    println!("{} {}", x, m);
    println!("{} {} {}", 7.9 as i64, -7.9 as i64, 1 as f64);
    let f: f32 = 2.5;
    println!("{} {}", f, 2.9 as i64);
}
