// Recursive Fibonacci with an early return.
fn fib(n: i64) -> i64 {
    if n < 2 {
        return n;
    }
    fib(n - 1) + fib(n - 2)
}

fn main() {
    println!("fib(34) = {}", fib(34));
}
