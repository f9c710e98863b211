fn main() {
    let a = { let t = 3; t * 2 };
    let b = { 3; };
    let c = if a > 5 { "gross" } else { "klein" };
    println!("{} {:?} {}", a, b, c);
    let mut i = 0;
    while i < 10 {
        i += 1;
        if i % 2 == 0 {
            continue;
        }
        if i > 6 {
            break;
        }
        print!("{} ", i);
    }
    println!();
}
