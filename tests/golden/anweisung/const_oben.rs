const N: i64 = 5;

fn main() {}
