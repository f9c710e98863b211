fn main() {
    for p in vec![(5, 0), (0, 7), (1, 1)] {
        let r = match p {
            (x, 0) | (0, x) => x,
            _ => -1,
        };
        print!("{} ", r);
    }
    println!();
}
