fn main() {
    let groesste = i64::MAX;
    println!("{}", groesste + 1);
}
