fn teile(a: i64, b: i64) -> i64 {
    a / b
}

fn main() {
    println!("{}", teile(i64::MIN, -1));
}
