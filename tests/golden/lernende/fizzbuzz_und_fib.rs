fn fib(n: i64) -> i64 {
    if n < 2 {
        return n;
    }
    fib(n - 1) + fib(n - 2)
}

fn main() {
    for i in 1..=15 {
        if i % 15 == 0 {
            print!("FizzBuzz");
        } else if i % 3 == 0 {
            print!("Fizz");
        } else if i % 5 == 0 {
            print!("Buzz");
        } else {
            print!("{}", i);
        }
        if i < 15 { print!(","); }
    }
    println!();
    let mut werte = Vec::new();
    for n in 0..10 {
        werte.push(fib(n));
    }
    println!("{:?}", werte);
}
