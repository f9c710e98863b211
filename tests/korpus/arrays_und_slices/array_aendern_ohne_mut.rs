fn main() {
    let punkte = [1, 2, 3];
    punkte[0] = 5;
    println!("{:?}", punkte);
}
