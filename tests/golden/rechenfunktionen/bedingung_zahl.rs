fn test(n: i64) -> bool {
    if n {
        return true;
    }
    false
}

fn main() {
    println!("{}", test(1));
}
