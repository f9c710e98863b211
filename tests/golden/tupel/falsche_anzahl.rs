fn main() {
    let punkt = (3, 4, 5);
    let (x, y) = punkt;
    println!("{} {}", x, y);
}
