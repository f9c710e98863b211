fn main() {
    let a: i32 = 1;
    let b: i64 = 2;
    let c = a as i64 + b;
    println!("{}", c);
}
