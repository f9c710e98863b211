fn main() {
    let x = 10 / 0;
    println!("{}", x);
}
