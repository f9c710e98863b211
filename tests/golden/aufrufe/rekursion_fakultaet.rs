fn fakultaet(n: i64) -> i64 {
    if n <= 1 {
        1
    } else {
        n * fakultaet(n - 1)
    }
}

fn fib(n: i64) -> i64 {
    match n {
        0 => 0,
        1 => 1,
        _ => fib(n - 1) + fib(n - 2),
    }
}

fn main() {
    println!("{} {} {}", fakultaet(5), fakultaet(20), fib(20));
}
