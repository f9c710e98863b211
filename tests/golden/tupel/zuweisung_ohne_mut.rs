fn main() {
    let stand = (0, 0);
    stand.0 = 3;
    println!("{:?}", stand);
}
