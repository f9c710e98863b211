fn main() {
    let x: i32 = 2147483647;
    let y = x + 1;
    println!("{}", y);
}
