// Collatz sequences with a match on the remainder.
fn main() {
    let mut laengste = 0;
    let mut start = 0;
    for n in 1..100000 {
        let mut x = n;
        let mut schritte = 0;
        while x != 1 {
            x = match x % 2 {
                0 => x / 2,
                _ => 3 * x + 1,
            };
            schritte += 1;
        }
        match schritte > laengste {
            true => {
                laengste = schritte;
                start = n;
            }
            false => {}
        }
    }
    println!("{} braucht {} Schritte", start, laengste);
}
