// rustc: panik in Zeile 6 (attempt to multiply with overflow)
fn main() {
    let mut x: i32 = 1;
    for i in 0..40 {
        println!("{} {}", i, x);
        x = x * 2;
    }
}
