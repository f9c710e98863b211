fn f(n: i64) -> i64 { f(n + 1) }
fn main() {
    println!("los");
    f(0);
}
