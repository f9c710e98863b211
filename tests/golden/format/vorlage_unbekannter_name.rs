fn main() {
    let y = 7;
    println!("{x}");
}
