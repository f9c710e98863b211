fn main() {
    let n = 300;
    println!("{}", 65 as char);
    println!("{}", n as char);
}
