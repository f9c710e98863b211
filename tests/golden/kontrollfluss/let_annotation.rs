fn main() {
    let v: Vec<f64> = 3;
    let b: bool = 1;
    let k: u32 = 2.5;
    let y: i32 = 1.0 as i32;
    let s: String = 5;
    println!("{} {} {} {} {}", v, b, k, y, s);
    let x: f64 = 5;
}
