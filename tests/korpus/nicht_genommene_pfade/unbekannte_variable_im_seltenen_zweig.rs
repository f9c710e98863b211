fn main() {
    let n = 3;
    if n > 100 {
        println!("{}", m);
    }
    println!("{}", n);
}
