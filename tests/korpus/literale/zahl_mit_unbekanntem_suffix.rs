fn main() {
    let x = 5u7;
    println!("{}", x);
}
