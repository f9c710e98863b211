fn main() {
    let n = 3;
    let x = 1.5;
    println!("{}", n * x);
}
