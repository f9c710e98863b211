fn main() {
    let x = 5;
    let y: u64 = x;
    println!("{}", y);
}
