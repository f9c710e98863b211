fn main() {
    let a = 7;
    let b = 2;
    println!("{} {} {}", a / b, a % b, -a / b);
}
