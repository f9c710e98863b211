fn main() {
    println!("start");
    let x = vec![1] == vec![1];
}
