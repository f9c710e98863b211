fn main() {
    let w = 70000;
    println!("{:w$}|", 1);
}
