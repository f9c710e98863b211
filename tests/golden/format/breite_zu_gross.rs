fn main() {
    let w = 70000;
    println!("{:65536}|", 1);
}
