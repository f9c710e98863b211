fn summe(n: i64) -> i64 {
    if n == 0 { return 0; }
    n + summe(n - 1)
}
fn main() {
    println!("{}", summe(10000));
}
