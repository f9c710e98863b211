use std::io;

fn main() {
    let mut puffer = String::new();
    io::stdin().read_line(&mut puffer).unwrap();
    io::stdin().read_line(&mut puffer).unwrap();
    println!("{:?}", puffer);
    puffer.clear();
    let n = io::stdin().read_line(&mut puffer).unwrap();
    println!("{:?} {}", puffer, n);
}
