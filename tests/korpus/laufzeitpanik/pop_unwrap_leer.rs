fn main() {
    let mut stapel = vec![1];
    println!("{}", stapel.pop().unwrap());
    println!("{}", stapel.pop().unwrap());
}
