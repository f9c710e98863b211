fn rest(a: i64, b: i64) -> i64 {
    a % b
}

fn main() {
    println!("{}", rest(10, 3));
    println!("{}", rest(10, 0));
}
