fn summe(n: i64) -> i64 {
    n + summe(n - 1)
}

fn main() {
    println!("los");
    println!("{}", summe(10));
}
