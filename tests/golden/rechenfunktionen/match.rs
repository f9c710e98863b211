// `match` on numbers and bools in functions and loops that only compute.
fn art(n: i64) -> i64 {
    match n % 4 {
        0 => 10,
        1 | 2 => 20,
        -1 | -2 | -3 => 30,
        _ => 40,
    }
}

fn schalter(b: bool, x: f64) -> f64 {
    match b {
        true => match x {
            0.5 => 1.0,
            _ => x * 2.0,
        },
        false => {
            let y = x - 1.0;
            y
        }
    }
}

fn schritte(start: i64) -> i64 {
    let mut x = start;
    let mut n = 0;
    while x != 1 {
        x = match x % 2 {
            0 => x / 2,
            _ => 3 * x + 1,
        };
        n += 1;
    }
    n
}

fn main() {
    println!("{} {} {} {} {}", art(4), art(5), art(6), art(-3), art(7));
    println!("{} {} {}", schalter(true, 0.5), schalter(true, 3.0), schalter(false, 3.0));
    let mut laengste = 0;
    let mut bester = 0;
    for n in 1..30 {
        let s = schritte(n);
        match s > laengste {
            true => {
                laengste = s;
                bester = n;
            }
            false => {}
        }
    }
    println!("{} braucht {} Schritte", bester, laengste);
}
