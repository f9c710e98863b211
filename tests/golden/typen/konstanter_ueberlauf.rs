// rustc: fehler ohne Code in Zeile 4 (this arithmetic operation will overflow: attempt to compute `200_u8 * )
fn main() {
    let x: u8 = 200;
    let y = x * 2;
    println!("{} {}", i32::MAX, y);
}
