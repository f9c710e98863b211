fn main() {
    let mut stapel = vec![1, 2, 3];
    stapel.push(4);
    while let Some(oben) = stapel.pop() {
        print!("{} ", oben);
    }
    println!();
    println!("{:?} {}", stapel.pop(), stapel.len());
}
