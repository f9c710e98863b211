fn main() {
    let n = 3;
    let x: i32;
    if n > 0 {
        x = 1;
    } else {
        x = -1;
    }
    println!("{}", x);
}
