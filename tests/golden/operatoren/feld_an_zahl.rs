fn main() {
    let p = 3;
    println!("{}", p.x);
}
