fn f(a: i64, b: i64) -> i64 { a + b }
fn main() {
    println!("{}", f(1, 2));
    println!("{}", f(1));
}
