fn main() {
    let x: i64 = -7;
    println!("{}", 2i64.pow(10));
    println!("{}", x.abs());
    println!("{} {}", x % 3, x.rem_euclid(3));
}
