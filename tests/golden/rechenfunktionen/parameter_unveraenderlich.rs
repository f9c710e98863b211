fn halbiere(n: i64) -> i64 {
    n = n / 2;
    n
}

fn main() {
    println!("{}", halbiere(8));
}
