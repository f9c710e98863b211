// Functions that only compute with numbers and bools, the way learners
// write them: every construct and every value rule they use.
fn fib(n: i64) -> i64 {
    if n < 2 {
        return n;
    }
    fib(n - 1) + fib(n - 2)
}

fn fakultaet(n: i64) -> i64 {
    let mut p = 1;
    for i in 1..=n {
        p *= i;
    }
    p
}

fn ggt(a: i64, b: i64) -> i64 {
    let mut x = a;
    let mut y = b;
    while y != 0 {
        let r = x % y;
        x = y;
        y = r;
    }
    x
}

fn teilt(a: i64, b: i64) -> i64 {
    a / b
}

fn rest(a: i64, b: i64) -> i64 {
    a % b
}

fn gerade(n: i64) -> bool {
    n % 2 == 0
}

fn zwischen(x: f64, a: f64, b: f64) -> bool {
    x >= a && x <= b || x == -1.0
}

fn vorzeichen(x: f64) -> i64 {
    if x < 0.0 {
        -1
    } else if x == 0.0 {
        0
    } else {
        1
    }
}

fn ganz(x: f64) -> i64 {
    x as i64
}

fn mittel(a: i64, b: i64) -> f64 {
    (a + b) as f64 / 2.0
}

fn erste_teiler(n: i64) -> i64 {
    let mut t = 2;
    loop {
        if t * t > n {
            return n;
        }
        if n % t == 0 {
            break;
        }
        t += 1;
    }
    t
}

fn zaehle_ungerade(n: i64) -> i64 {
    let mut i = 0;
    let mut z = 0;
    while i < n {
        i += 1;
        if i % 2 == 0 {
            continue;
        }
        z += 1;
    }
    z
}

fn schatten(x: i64) -> i64 {
    let x = x * 2;
    let x = x + 1;
    {
        let x = 100;
        if x > 0 {}
    }
    x
}

fn nichts(n: i64) {
    if n > 0 {
        return;
    }
}

fn ueberlauf(n: i64) -> i64 {
    n * n * n * n * n
}

fn wert_aus_block(n: i64) -> i64 {
    let m = {
        let a = n + 1;
        a * a
    };
    let k = if m > 10 { m - 10 } else { 0 };
    k
}

fn mut_parameter(mut n: i64) -> i64 {
    n -= 1;
    n
}

fn main() {
    println!("{} {} {}", fib(20), fakultaet(20), ggt(1071, 462));
    println!("{} {} {} {}", teilt(-7, 2), teilt(7, -2), rest(-7, 3), rest(7, -3));
    println!("{} {}", teilt(-9223372036854775807 - 1, -1), rest(-9223372036854775807 - 1, -1));
    println!("{} {} {}", gerade(10), gerade(7), zwischen(0.5, 0.0, 1.0));
    println!("{} {} {}", zwischen(2.0, 0.0, 1.0), zwischen(-1.0, 0.0, 1.0), vorzeichen(-0.5));
    println!("{} {} {}", vorzeichen(0.0), vorzeichen(3.0), mittel(3, 4));
    println!("{} {} {}", ganz(2.9), ganz(-2.9), ganz(1e30));
    println!("{} {}", ganz(-1e30), ganz(0.0 / 0.0));
    println!("{} {} {}", erste_teiler(91), erste_teiler(97), zaehle_ungerade(9));
    println!("{} {} {}", schatten(5), ueberlauf(100000), wert_aus_block(4));
    println!("{:?} {}", nichts(3), mut_parameter(8));
    println!("{} {}", 1.0 / 3.0 + mittel(1, 2), fib(1) as f64 / 3.0);
}
