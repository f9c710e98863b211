fn halb(n: i64) -> f64 {
    let h: f64 = n / 2;
    h
}

fn main() {
    println!("{}", halb(5));
}
