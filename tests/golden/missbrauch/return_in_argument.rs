fn f(x: i64) -> i64 {
    let v = vec![1, if x > 0 { return 7; } else { 2 }];
    v[1]
}
fn main() {
    println!("{} {}", f(1), f(0));
}
