fn main() {
    let paare = vec![(1, 'a'), (2, 'b')];
    for (n, c) in &paare {
        println!("{} {}", n, c);
    }
    for &(n, _) in &paare {
        print!("{} ", n + 1);
    }
    println!();
}
