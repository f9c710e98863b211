fn main() {
    let x = 2.5;
    println!("{:x}", x);
}
